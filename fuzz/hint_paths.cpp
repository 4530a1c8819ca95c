// A record's solution paths, read as the tools read them and handed to the scripted finger
// that drags each one from its car.
#include <string>

#include "core/hint_paths.h"
#include "finger_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string hint(fuzz::text(data, size));
    auto paths = game::parseHintPaths(hint, "normal.json[0]");
    // A car's start cell, as the shipped levels place them.
    const game::BoardPoint car{0.18f, -2.7f};
    for (const auto& path : paths) {
        std::string error;
        if (!path.empty() && !app::dragAlong(car, path, &error) && error.empty())
            fuzz::fail("a refused drag gave no message");
    }
    return 0;
}
