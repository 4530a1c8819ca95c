#include "platform/scene/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Listener {
    std::vector<int> heard;
    void hear(int value) { heard.push_back(value); }
};

// A listener held the way components are: through a WeakRef that a token keeps alive.
struct Held {
    Listener listener;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    WeakRef<Listener> ref() { return {&listener, alive}; }
};

TEST(SignalTest, ReceiversHearInConnectionOrderUntilDisconnected) {
    Signal<int> signal;
    std::string order;
    auto a = signal.connect([&](int v) { order += "a" + std::to_string(v); });
    auto b = signal.connect([&](int v) { order += "b" + std::to_string(v); });
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    signal.emit(1);
    signal.disconnect(a);
    signal.disconnect(a);  // twice is harmless
    signal.disconnect(0);
    signal.emit(2);
    EXPECT_EQ(order, "a1b1b2");
    EXPECT_EQ(signal.receivers(), 1u);
}

TEST(SignalTest, ChangesDuringAnEmitTakeEffectSafely) {
    Signal<int> signal;
    std::string order;
    Signal<int>::Handle self = 0, later = 0;
    self = signal.connect([&](int) {
        order += "s";
        signal.disconnect(self);
        signal.disconnect(later);
        signal.connect([&](int) { order += "n"; });
    });
    signal.connect([&](int) { order += "m"; });
    later = signal.connect([&](int) { order += "x"; });
    signal.emit(0);
    EXPECT_EQ(order, "sm");  // the one connected during the emit waits for the next
    signal.emit(0);
    EXPECT_EQ(order, "smmn");
}

TEST(SignalTest, ADestroyedReceiverIsSkippedAndForgotten) {
    Signal<int> signal;
    auto first = std::make_unique<Held>();
    auto second = std::make_unique<Held>();
    signal.connect(first->ref(), &Listener::hear);
    // The first receiver's call destroys the second before its turn.
    signal.connect([&](int) { second->alive.reset(); });
    signal.connect(second->ref(), &Listener::hear);
    signal.emit(7);
    EXPECT_EQ(first->listener.heard, std::vector<int>{7});
    EXPECT_TRUE(second->listener.heard.empty());
    EXPECT_EQ(signal.receivers(), 2u);
    first->alive.reset();
    signal.emit(8);
    EXPECT_EQ(first->listener.heard, std::vector<int>{7});
    EXPECT_EQ(signal.receivers(), 1u);
}

TEST(SignalTest, TheOwnerMayBeDestroyedByAReceiver) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    signal->connect([&] { signal.reset(); });
    signal->connect([&] { ++after; });
    signal->emit();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(after, 1);  // receivers connected when the emit began still hear it
}

}  // namespace
}  // namespace platform
