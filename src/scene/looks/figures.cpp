/*
 * Fills one registry with both groups of figure looks, people first.
 */
#include "scene/looks/figures.h"

#include "scene/looks/figures_parts.h"

namespace game::scene {

void registerFigureLooks(platform::Looks& looks) {
    looks::addPeopleLooks(looks);
    looks::addDogLook(looks);
}

}  // namespace game::scene
