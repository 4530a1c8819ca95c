#pragma once

#include "platform/render/look.h"

namespace game::scene::looks {

// The tutorial hand, its fingertip on the object's origin.
void drawHand(const platform::LookContext& ctx);
// The touch ring under the fingertip.
void drawTouchRing(const platform::LookContext& ctx);

}  // namespace game::scene::looks
