/*
 * Takes a record's hint text apart in three steps: "/" between cars, "," between points, "_"
 * between the two coordinates. Each list is cut to its cap before its pieces are parsed, so an
 * overlong list costs one report and not one for each extra piece. A bad point is left out while
 * the rest of its path stays.
 */
#include "core/hint_paths.h"

#include "core/content_error.h"
#include "core/content_limits.h"
#include "core/route_limits.h"
#include "core/text.h"

namespace game {

namespace {

std::optional<BoardPoint> parseBoardPoint(const std::string& text) {
    auto xz = split(text, '_');
    if (xz.size() != 2) return std::nullopt;
    auto x = parseNumber(xz[0]);
    auto z = parseNumber(xz[1]);
    if (!x || !z) return std::nullopt;
    return BoardPoint{*x, *z};
}

}  // namespace

std::vector<std::vector<BoardPoint>> parseHintPaths(const std::string& hint,
                                                    const std::string& record) {
    std::vector<std::string> entries = split(hint, '/');
    capEntries(entries, content_limits::kPerCar, record, "hint");
    std::vector<std::vector<BoardPoint>> paths;
    for (const std::string& entry : entries) {
        // Added before the empty check, because the index is the car: "1_2//0_3" gives three
        // paths, the middle one empty, and the last still belongs to car 2.
        auto& path = paths.emplace_back();
        if (entry.empty()) continue;
        std::vector<std::string> points = split(entry, ',');
        capEntries(points, kMaxRoutePoints, record, "hint");
        for (const std::string& point : points) {
            auto at = parseBoardPoint(point);
            if (!at) {
                reportContentError(record, "hint", point, "not a board point x_z");
            } else if (!nearBoard(*at)) {
                reportContentError(record, "hint", point,
                                   "lies far off the board (" + nearBoardText() + ")");
            } else {
                path.push_back(*at);
            }
        }
    }
    return paths;
}

}  // namespace game
