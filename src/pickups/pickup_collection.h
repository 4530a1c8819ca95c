#pragma once

#include <string_view>

#include "core/engine_types.h"
#include "platform/scene/template.h"

namespace game {

// What keys and items share around being collected. Arming destroys the effect copy left
// by an earlier collection and replays the idle sparkle; collecting leaves a new copy.
void clearCollectionEffect(GameObject& pickup);
void showCollectionEffect(GameObject& pickup, const Template& effect);
// What every collection does: the pickup sound, the effect copy, and a body that no car
// touches again in this attempt.
void collect(GameObject& pickup, const Template& effect);

}  // namespace game
