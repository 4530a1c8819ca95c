#pragma once

#include "platform/render/painter.h"

namespace game::scene {

// The game's icon, as the desktop shows it: a toy car on the drawn route to its house,
// filling the painter's square target (any side; the art is laid out on a 256-unit grid).
void drawAppIcon(platform::Painter& painter);

}  // namespace game::scene
