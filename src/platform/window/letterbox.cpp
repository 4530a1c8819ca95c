/*
 * Fits a picture into an area at one uniform scale and maps area points back through that fit.
 */
#include "platform/window/letterbox.h"

#include <algorithm>

namespace platform {

Letterbox Letterbox::fit(Vec2 area, Vec2 picture) {
    if (!(area.x > 0 && area.y > 0 && picture.x > 0 && picture.y > 0)) return {};
    float scale = std::min(area.x / picture.x, area.y / picture.y);
    return {scale, {(area.x - picture.x * scale) * 0.5f, (area.y - picture.y * scale) * 0.5f}};
}

Vec2 Letterbox::toPicture(Vec2 area_point, Vec2 picture) const {
    float x = (area_point.x - offset.x) / scale;
    float y = (area_point.y - offset.y) / scale;
    x = std::clamp(x, 0.0f, picture.x);
    y = std::clamp(y, 0.0f, picture.y);
    // Flips the y axis: on a picture 960 high, 100 below the top becomes 860.
    return {x, picture.y - y};
}

}  // namespace platform
