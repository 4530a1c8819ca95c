#pragma once

#include <string>

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// A car's start marker: it pulses, and tapping it while no path is being drawn brings the
// cars back and lets the player draw that car's route again.
class Point_restart : public Behaviour {
  public:
    std::string cartag = "0";  // the car index the marker belongs to

    void start() override;
    void fixedUpdate() override;
};

}  // namespace game
