#include "level/level_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/json/record_reader.h"

namespace game {

namespace {

std::optional<std::string> readFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot open level file " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        *error = "cannot read level file " + path;
        return std::nullopt;
    }
    return text.str();
}

bool checkShape(const std::string& text, const std::string& path, std::string* error) {
    std::string parse_error;
    auto reader = platform::JsonReader::parse(text, &parse_error);
    if (!reader) {
        *error = "level file " + path + " is not valid JSON: " + parse_error;
        return false;
    }
    auto records = reader->root().member("dataMap");
    if (!reader->root().isObject() || !records || !records->isArray()) {
        *error = "level file " + path + " must be an object with a \"dataMap\" array";
        return false;
    }
    return true;
}

}  // namespace

std::string defaultLevelDirectory() {
    if (const char* dir = std::getenv("TOYTRAILS_DATA"); dir && *dir) return dir;
    return TOYTRAILS_DATA_DIR;
}

std::optional<LevelTexts> readLevelFiles(const std::string& directory, std::string* error) {
    LevelTexts texts;
    const std::string normal_path = directory + "/normal.json";
    const std::string second_path = directory + "/second.json";
    auto normal = readFile(normal_path, error);
    if (!normal || !checkShape(*normal, normal_path, error)) return std::nullopt;
    auto second = readFile(second_path, error);
    if (!second || !checkShape(*second, second_path, error)) return std::nullopt;
    texts.normal = std::move(*normal);
    texts.second = std::move(*second);
    return texts;
}

}  // namespace game
