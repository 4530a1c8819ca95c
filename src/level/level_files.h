#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/level_records.h"

namespace game {

// The two level files as shipped: read whole before the game scene is built, so a missing
// or unreadable file stops start-up with a message naming it. Their records are read from
// the same parse that checks them, so a game built from them does not parse them again.
struct LevelTexts {
    std::string normal;  // normal.json
    std::string second;  // second.json
    dataJson normal_records;
    dataJson_Mode second_records;
};

// What reading each record's fields logged (the fields that do not fit their type), record
// by record, for a tool that charges each problem to its record.
struct RecordLogs {
    std::vector<std::vector<std::string>> normal;
    std::vector<std::vector<std::string>> second;
};

std::string defaultLevelDirectory();
// Reads DIR/normal.json and DIR/second.json, checks that each is a JSON object with a
// "dataMap" array and reads its records (a field that does not fit its type is logged and
// keeps its default). With `logs`, those lines go there, record by record, instead of to the
// log. On failure returns no value and sets `error`.
std::optional<LevelTexts> readLevelFiles(const std::string& directory, std::string* error,
                                         RecordLogs* logs = nullptr);
// The same for two texts at hand (a fixture's), named normal.json and second.json.
std::optional<LevelTexts> levelTexts(std::string normal, std::string second, std::string* error);

}  // namespace game
