#pragma once

#include <optional>
#include <string>

namespace game {

// The two level files as shipped: read whole before the game scene is built, so a missing
// or unreadable file stops start-up with a message naming it.
struct LevelTexts {
    std::string normal;  // normal.json
    std::string second;  // second.json
};

std::string defaultLevelDirectory();
// Reads DIR/normal.json and DIR/second.json and checks that each is a JSON object with a
// "dataMap" array. On failure returns no value and sets `error`.
std::optional<LevelTexts> readLevelFiles(const std::string& directory, std::string* error);

}  // namespace game
