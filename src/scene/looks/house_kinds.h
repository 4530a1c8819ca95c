#pragma once

#include "scene/looks/houses.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

// House kind `kind` (0 to kHouseKinds - 1) standing on its marker, within 0.22 of the
// centre: twelve everyday houses of their own shapes, then the Halloween, Noel and New Year
// ones.
void drawHouseKind(const Sketch& s, int kind);

}  // namespace game::scene::looks
