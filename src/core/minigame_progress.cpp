/*
 * Repairs stored progress in one pass from the first map to the last: each number is first brought
 * into 0..ranks by itself, then checked against the maps before it. The result has one entry per
 * map whatever the text holds, because it starts as zeros and the loop overwrites only maps that
 * have a piece. Writing does no repair and joins the numbers as given.
 */
#include "core/minigame_progress.h"

#include <limits>
#include <optional>

#include "core/text.h"

namespace game {

namespace {

// Digits too many for a number still say which way the value lies.
bool isWholeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

MinigameProgressRead readMinigameProgress(std::string_view stored, int map_count, int ranks) {
    MinigameProgressRead read;
    // A negative count is treated as 0 before the cast, which would otherwise turn it into a huge
    // size.
    read.maps.assign(static_cast<size_t>(map_count > 0 ? map_count : 0), 0);
    std::vector<std::string> pieces = split(stored, ',');
    if (pieces.size() != read.maps.size())
        read.problems.push_back("has " + std::to_string(pieces.size()) + " numbers for " +
                                std::to_string(read.maps.size()) + " maps");
    bool open = true;  // every map before this one is cleared
    for (size_t i = 0; i < read.maps.size() && i < pieces.size(); ++i) {
        const std::string where = "map " + std::to_string(i) + " \"" + pieces[i] + "\"";
        std::int32_t value = 0;
        std::optional<std::int32_t> number = parseInt(pieces[i]);
        // Overlong digits become the nearest end of the int range, so the checks below treat them
        // like other values out of range: "99999999999" ends as a cleared map, "-99999999999" as
        // 0.
        if (!number && isWholeNumber(pieces[i]))
            number = pieces[i].front() == '-' ? std::numeric_limits<std::int32_t>::min()
                                              : std::numeric_limits<std::int32_t>::max();
        if (number) {
            value = *number;
            if (value < 0) {
                read.problems.push_back(where + " is below 0, read as 0");
                value = 0;
            } else if (value > ranks) {
                read.problems.push_back(where + " is past " + std::to_string(ranks) +
                                        ", read as cleared");
                value = ranks;
            }
        } else {
            read.problems.push_back(where + " is no number, read as 0");
        }
        // With 3 ranks, "3,1,2" reads as 3, 1, 0: map 1 may be in play because map 0 is cleared,
        // but map 2 may not have begun.
        if (!open && value > 0) {
            read.problems.push_back(where + " follows a map not cleared, read as 0");
            value = 0;
        }
        read.maps[i] = value;
        // Uses the repaired value, so a number past the ranks still opens the next map. Once
        // false, it stays false.
        open = open && value >= ranks;
    }
    return read;
}

std::string writeMinigameProgress(const std::vector<std::int32_t>& maps) {
    std::vector<std::string> pieces;
    pieces.reserve(maps.size());
    for (std::int32_t m : maps) pieces.push_back(std::to_string(m));
    return join(pieces, ",");
}

}  // namespace game
