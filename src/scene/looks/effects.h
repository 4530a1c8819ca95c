#pragma once

#include "platform/render/look.h"

namespace game::scene::looks {

// The burst where a car crashes.
void drawContactBurst(const platform::LookContext& ctx);
// The ring that pulses under a start marker, in its car's colour.
void drawMarkerPulse(const platform::LookContext& ctx);
// A soft white dot: the finger probe, and any small white thing without a look of its own.
void drawDot(const platform::LookContext& ctx);

// Pickup sparkles and the sparkles a drawing finger leaves ("sparkle_0" to "sparkle_3").
void addSparkleLooks(platform::Looks& looks);

}  // namespace game::scene::looks
