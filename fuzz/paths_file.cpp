// The --paths file of the simulate and shot tools, read from disk and dragged by the
// scripted finger from each car.
#include <string>

#include "finger_script.h"
#include "fuzz_support.h"
#include "simulate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string path = fuzz::writeScratch("paths.json", fuzz::text(data, size));
    std::string error;
    auto paths = app::readPathsFile(path, &error);
    if (!paths) {
        if (error.empty()) fuzz::fail("a refused paths file gave no message");
        return 0;
    }
    const game::BoardPoint car{0.18f, -2.7f};
    for (const auto& [index, points] : *paths) {
        if (index < 0 || index > 3) fuzz::fail("a paths file gave car " + std::to_string(index));
        if (!points.empty() && !app::dragAlong(car, points, &error) && error.empty())
            fuzz::fail("a refused drag gave no message");
    }
    return 0;
}
