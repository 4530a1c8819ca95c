#include "level/level_files.h"

#include <cstdlib>
#include <filesystem>

#include "platform/file/executable_path.h"
#include "platform/file/read_file.h"
#include "platform/json/record_reader.h"
#include "platform/log/log.h"

namespace game {

namespace {

// Checks that the text is a level file and reads its records, logging each field that
// does not fit under the file's name (into `logs`, record by record, when given).
template <class Records>
bool readRecords(const std::string& text, const std::string& path, const char* name, Records& into,
                 std::string* error, std::vector<std::vector<std::string>>* logs = nullptr) {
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
    if (!logs) return reader->read(into, name);
    for (size_t i = 0; i < records->size(); ++i) {
        platform::log::Capture capture;
        platform::readInto(records->element(i), into.dataMap.emplace_back(),
                           "dataMap[" + std::to_string(i) + "]", name);
        logs->push_back(capture.texts());
    }
    return true;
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

std::optional<LevelTexts> readLevelFiles(const std::string& directory, std::string* error,
                                         RecordLogs* logs) {
    LevelTexts texts;
    const std::string normal_path = directory + "/normal.json";
    const std::string second_path = directory + "/second.json";
    auto normal = platform::readFile(normal_path, "level file", error);
    if (!normal || !readRecords(*normal, normal_path, "normal.json", texts.normal_records, error,
                                logs ? &logs->normal : nullptr))
        return std::nullopt;
    auto second = platform::readFile(second_path, "level file", error);
    if (!second || !readRecords(*second, second_path, "second.json", texts.second_records, error,
                                logs ? &logs->second : nullptr))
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
