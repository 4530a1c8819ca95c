#include "validate_levels.h"

#include <cstdio>

#include "level/level_files.h"
#include "platform/json/record_reader.h"
#include "simulate.h"

namespace app {

namespace {

size_t recordCount(const std::string& text) {
    auto reader = platform::JsonReader::parse(text, nullptr);
    auto records = reader ? reader->root().member("dataMap") : std::nullopt;
    return records ? records->size() : 0;
}

}  // namespace

int validateLevels(const GameOptions& options) {
    std::string error;
    std::string dir = options.data_dir.empty() ? game::defaultLevelDirectory() : options.data_dir;
    auto texts = game::readLevelFiles(dir, &error);
    if (!texts) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 1;
    }
    const size_t counts[] = {recordCount(texts->normal), recordCount(texts->second)};
    int passed = 0, failed = 0;
    for (int mode = 0; mode < 2; ++mode) {
        for (size_t i = 0; i < counts[mode]; ++i) {
            SimulateArgs args;
            args.mode = mode;
            args.level = static_cast<int>(i);
            GameOptions run = options;
            run.store_path = ":memory:";
            auto result = simulate(run, args, &error);
            bool won = result && result->result == "won";
            (won ? passed : failed) += 1;
            if (result)
                std::printf("mode %d level %zu record %d %s %.2f s\n", mode, i, result->record,
                            result->result.c_str(), result->sim_seconds);
            else
                std::printf("mode %d level %zu error %s\n", mode, i, error.c_str());
            std::fflush(stdout);
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace app
