/*
 * Turns a hint string into one list of board points per car, dropping bad points but never a car's
 * place.
 */
#include "level/hint_paths.h"

#include "core/content_error.h"
#include "core/text.h"

namespace game {

std::vector<std::vector<BoardPoint>> parseHintPaths(const std::string& hint,
                                                    const std::string& record) {
    std::vector<std::vector<BoardPoint>> paths;
    for (const std::string& entry : split(hint, '/')) {
        // Added before any check, so "1_2,3_x/5_6" gives car 0 one point and car 1 still gets its
        // own.
        auto& path = paths.emplace_back();
        if (entry.empty()) continue;
        for (const std::string& point : split(entry, ',')) {
            auto xz = split(point, '_');
            // The size test comes first, so xz[1] is not read for "7".
            auto x = xz.size() == 2 ? parseNumber(xz[0]) : std::nullopt;
            auto z = xz.size() == 2 ? parseNumber(xz[1]) : std::nullopt;
            if (!x || !z) {
                reportContentError(record, "hint", point, "not a board point x_z");
                continue;
            }
            path.push_back({*x, *z});
        }
    }
    return paths;
}

}  // namespace game
