#pragma once

#include <optional>
#include <string_view>

#include "screens/themed_family.h"

namespace game {

// Each themed family pairs one outfit with one house; choosing either chooses both and
// dresses the parents in the family's look.
struct ThemedPair {
    TYPE_ITEM_SPECIAL family;
    int outfit;
    int house;
    std::string_view marker;  // common::skin_parent while the family is chosen
};

inline constexpr ThemedPair kThemedPairs[] = {
    {TYPE_ITEM_SPECIAL::Halloween, 14, 12, "HALO"},
    {TYPE_ITEM_SPECIAL::Noel, 15, 13, "NOEL"},
    {TYPE_ITEM_SPECIAL::HappyNewYear, 16, 14, "NEWY"},
};

inline constexpr std::optional<ThemedPair> themedPairOfOutfit(int outfit) {
    for (const ThemedPair& pair : kThemedPairs)
        if (pair.outfit == outfit) return pair;
    return std::nullopt;
}

inline constexpr std::optional<ThemedPair> themedPairOfHouse(int house) {
    for (const ThemedPair& pair : kThemedPairs)
        if (pair.house == house) return pair;
    return std::nullopt;
}

}  // namespace game
