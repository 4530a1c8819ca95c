#pragma once

#include "platform/render/look.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

// A toy car seen from above, its front up the picture, filling `half` (plane units) around
// the picture's origin; `mark` is the pairing shape on its roof, or -1 for none.
void drawToyCar(const Sketch& sketch, Vec2 half, Color body, int mark);

// Car k on the board: its own colour and mark, at the size of its collider.
void drawPlayerCar(const platform::LookContext& ctx, int car);

// Moving vehicles, the train, the parked toy car and the car pictures of the finish pop.
void addVehicleLooks(platform::Looks& looks);

}  // namespace game::scene::looks
