// Whatever a player's store holds: lines "key=value" fill a store before the game reads it,
// then a level is built, solved by its hint and paid. A value that reads as a 32-bit
// integer is stored as one, any other value as text, and a value opening with a quote as
// the text after it, so integer keys also meet text and digits in text. The line "mode=1"
// plays the second mode.
#include <string>

#include "core/text.h"
#include "fuzz_support.h"
#include "platform/storage/key_value_store.h"
#include "simulate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = fuzz::text(data, size);
    app::SimulateArgs args;
    args.max_seconds = 8;
    std::vector<std::pair<std::string, std::string>> values;
    for (const std::string& line : game::split(input, '\n')) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "mode")
            args.mode = value == "1" ? 1 : 0;
        else
            values.emplace_back(std::move(key), std::move(value));
    }
    app::GameOptions options;
    options.store_path = ":memory:";
    app::SimulateWatch watch;
    watch.prepare = [&](platform::KeyValueStore& store) {
        for (const auto& [key, value] : values) {
            if (value.starts_with('"'))
                store.setString(key, std::string_view(value).substr(1));
            else if (auto number = game::parseInt(value))
                store.setInt(key, *number);
            else
                store.setString(key, value);
        }
    };
    std::string error;
    auto result = app::simulate(options, args, &error, watch);
    if (!result && error.empty()) fuzz::fail("a store that could not be played gave no message");
    return 0;
}
