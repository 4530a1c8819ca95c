// Engine::current() names the newest engine still alive, whatever order engines go in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "platform/loop/engine.h"

namespace platform {
namespace {

TEST(EngineCurrent, IsTheNewestLiveEngineAfterEveryOrderOfDestruction) {
    // Another engine may already be alive here; it, or null, must be current again once the three
    // below are gone.
    Engine* outside = Engine::current();
    std::array<int, 3> order{0, 1, 2};
    do {
        std::array<std::unique_ptr<Engine>, 3> engines;
        for (auto& e : engines) e = std::make_unique<Engine>();
        std::string gone;
        for (int i : order) {
            engines[static_cast<size_t>(i)].reset();
            gone += std::to_string(i);
            // Slots are filled in index order, so the last one still set is the newest: with 2
            // destroyed first, slot 1 is expected.
            Engine* newest = outside;
            for (auto& e : engines)
                if (e) newest = e.get();
            EXPECT_EQ(Engine::current(), newest) << "after destroying " << gone;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(Engine::current(), outside);
}

}  // namespace
}  // namespace platform
