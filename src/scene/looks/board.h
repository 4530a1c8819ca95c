#pragma once

#include "platform/render/look.h"

namespace game::scene::looks {

// The play mat and the drawing surface over it.
void addBoardLooks(platform::Looks& looks);

// The finish pads with their babies, waiting and served.
void addFinishLooks(platform::Looks& looks);

}  // namespace game::scene::looks
