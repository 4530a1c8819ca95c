#pragma once

#include "platform/math/vec.h"

namespace platform {

// Where a picture of fixed shape sits, as large as fits and centred, inside an area of
// another shape; the rest are bars.
struct Letterbox {
    float scale = 1;
    Vec2 offset;  // top left of the picture inside the area

    static Letterbox fit(Vec2 area, Vec2 picture);

    // An area point (origin top left) as a game screen point (origin bottom left) on the
    // picture of `picture` size; points on the bars are held to the picture's edge.
    Vec2 toPicture(Vec2 area_point, Vec2 picture) const;
};

}  // namespace platform
