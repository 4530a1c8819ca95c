/*
 * Gathers the scene's look registrations into one call and adds two kinds of its own: a player car
 * for each slot, and the shared white look, which picks its drawing from the object's name each
 * time it is drawn.
 */
#include "scene/looks/looks.h"

#include <string>
#include <string_view>

#include "core/car_tags.h"
#include "platform/scene/game_object.h"
#include "scene/looks/board.h"
#include "scene/looks/cars.h"
#include "scene/looks/effects.h"
#include "scene/looks/figures.h"
#include "scene/looks/houses.h"
#include "scene/looks/marks.h"
#include "scene/looks/obstacles.h"
#include "scene/looks/pickups.h"
#include "scene/looks/tutorial.h"

namespace game::scene {

namespace {

using platform::LookContext;

// Plain white serves several small things; each is told by its object's name.
void drawWhite(const LookContext& ctx) {
    // The collider effect matches by prefix, so a suffix on its name still gives the burst. The
    // other names must match whole, and an unknown name falls through to the dot.
    std::string_view name = ctx.object.name();
    if (name == "hand")
        looks::drawHand(ctx);
    else if (name == "click")
        looks::drawTouchRing(ctx);
    else if (name == "pulse")
        looks::drawMarkerPulse(ctx);
    else if (name.starts_with("vfx_collider"))
        looks::drawContactBurst(ctx);
    else
        looks::drawDot(ctx);
}

}  // namespace

void registerLooks(platform::Looks& looks) {
    registerFigureLooks(looks);
    looks::addBoardLooks(looks);
    looks::addFinishLooks(looks);
    looks::addVehicleLooks(looks);
    looks::addHouseLooks(looks);
    looks::addObstacleLooks(looks);
    looks::addPickupLooks(looks);
    looks::addSparkleLooks(looks);
    // The slot is captured by value because the callback runs after the loop variable is gone.
    for (int k = 0; k < kCarSlots; ++k)
        looks.add("line_" + std::to_string(k),
                  [k](const LookContext& ctx) { looks::drawPlayerCar(ctx, k); });
    looks.add("white", drawWhite);
}

}  // namespace game::scene
