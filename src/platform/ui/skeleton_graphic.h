#pragma once

#include "platform/ui/look_graphic.h"

namespace platform {

// A skeletal figure on a screen. The object's `SkeletonAnimation` plays exactly as a board
// figure's does, on game time, and its look poses the figure from it; one figure unit
// spans the rectangle's shorter side unless `units` says otherwise.
class SkeletonGraphic : public LookGraphic {};

}  // namespace platform
