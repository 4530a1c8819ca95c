#include "level/level_files.h"

#include <cstdlib>
#include <filesystem>

#include "platform/file/executable_path.h"
#include "platform/file/read_file.h"
#include "platform/json/record_reader.h"

namespace game {

namespace {

// Checks that the text is a level file and reads its records, logging each field that
// does not fit under the file's name.
template <class Records>
bool readRecords(const std::string& text, const std::string& path, const char* name, Records& into,
                 std::string* error) {
    if (text.empty()) {
        *error = "level file " + path + " is empty";
        return false;
    }
    std::string parse_error;
    auto reader = platform::JsonReader::parse(text, &parse_error);
    if (!reader) {
        *error = "level file " + path + " is " + parse_error;
        return false;
    }
    auto records = reader->root().member("dataMap");
    if (!reader->root().isObject() || !records || !records->isArray()) {
        *error = "level file " + path + " must be an object with a \"dataMap\" array";
        return false;
    }
    return reader->read(into, name);
}

}  // namespace

std::string defaultLevelDirectory() {
    if (const char* dir = std::getenv("TOYTRAILS_DATA"); dir && *dir) return dir;
    // An installed game keeps its levels at a fixed place beside its program, so a package
    // unpacked under any root still finds them; a program in the build tree has none there
    // and plays the source tree's levels.
    if (std::filesystem::path bin = platform::executableDirectory(); !bin.empty()) {
        std::error_code ec;
        std::filesystem::path installed = (bin / TOYTRAILS_INSTALLED_DATA_DIR).lexically_normal();
        if (std::filesystem::is_regular_file(installed / "normal.json", ec)) return installed;
    }
    return TOYTRAILS_DATA_DIR;
}

std::optional<LevelTexts> readLevelFiles(const std::string& directory, std::string* error) {
    LevelTexts texts;
    const std::string normal_path = directory + "/normal.json";
    const std::string second_path = directory + "/second.json";
    auto normal = platform::readFile(normal_path, "level file", error);
    if (!normal || !readRecords(*normal, normal_path, "normal.json", texts.normal_records, error))
        return std::nullopt;
    auto second = platform::readFile(second_path, "level file", error);
    if (!second || !readRecords(*second, second_path, "second.json", texts.second_records, error))
        return std::nullopt;
    texts.normal = std::move(*normal);
    texts.second = std::move(*second);
    return texts;
}

std::optional<LevelTexts> levelTexts(std::string normal, std::string second, std::string* error) {
    LevelTexts texts;
    if (!readRecords(normal, "normal.json", "normal.json", texts.normal_records, error) ||
        !readRecords(second, "second.json", "second.json", texts.second_records, error))
        return std::nullopt;
    texts.normal = std::move(normal);
    texts.second = std::move(second);
    return texts;
}

}  // namespace game
