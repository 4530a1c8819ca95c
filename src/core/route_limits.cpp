/*
 * Tests a route point against the board rectangle, centred on the origin and widened by the
 * margin, and words the same limits for messages, so the two agree.
 */
#include "core/route_limits.h"

#include <charconv>

namespace game {

namespace {

constexpr float kHalfWidth = 1.98f + kRouteMargin;
constexpr float kHalfDepth = 4.5f + kRouteMargin;

std::string shortest(float number) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

}  // namespace

bool nearBoard(BoardPoint point) {
    // NaN fails because comparisons with it are false; a negated "outside" test would let it
    // through.
    return point.x >= -kHalfWidth && point.x <= kHalfWidth && point.z >= -kHalfDepth &&
           point.z <= kHalfDepth;
}

std::string nearBoardText() {
    return "x from " + shortest(-kHalfWidth) + " to " + shortest(kHalfWidth) + ", z from " +
           shortest(-kHalfDepth) + " to " + shortest(kHalfDepth);
}

}  // namespace game
