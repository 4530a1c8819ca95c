// A level file as the game reads it: from disk, checked for its shape, then filled into the
// records of either mode.
#include <string>

#include "fuzz_support.h"
#include "level/level_files.h"
#include "level/level_records.h"
#include "platform/json/record_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = fuzz::text(data, size);
    fuzz::writeScratch("normal.json", input);
    fuzz::writeScratch("second.json", input);
    std::string error;
    auto texts = game::readLevelFiles(fuzz::scratchFolder(), &error);
    if (!texts) {
        if (error.empty()) fuzz::fail("a refused level file gave no message");
        return 0;
    }
    auto reader = platform::JsonReader::parse(texts->normal, &error);
    if (!reader) fuzz::fail("a level file passed the check but does not parse: " + error);
    game::dataJson normal;
    game::dataJson_Mode second;
    reader->read(normal, "normal.json");
    reader->read(second, "second.json");
    return 0;
}
