// Whatever a player's store holds: lines "key=value" fill a store before the game reads it
// (as a screen's input does, see stored_game.h), then a level is built, solved by its hint
// and paid. The line "mode=1" plays the second mode.
#include <algorithm>
#include <string>

#include "fuzz_support.h"
#include "simulate.h"
#include "stored_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StoredInput input = fuzz::readStoredInput(fuzz::text(data, size));
    app::SimulateArgs args;
    args.max_seconds = 8;
    std::erase_if(input.values, [&](const auto& value) {
        if (value.first != "mode") return false;
        args.mode = value.second == "1" ? 1 : 0;
        return true;
    });
    app::GameOptions options;
    options.store_path = ":memory:";
    app::SimulateWatch watch;
    watch.prepare = [&](platform::KeyValueStore& store) { fuzz::storeValues(store, input.values); };
    std::string error;
    auto result = app::simulate(options, args, &error, watch);
    if (!result && error.empty()) fuzz::fail("a store that could not be played gave no message");
    return 0;
}
