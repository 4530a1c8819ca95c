#pragma once

#include "core/engine_types.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"

namespace game {

// A short-lived effect: its object removes itself two seconds after it starts.
class vfx_controll : public Behaviour {
  public:
    static constexpr float kLifetime = 2;

    void start() override;

  private:
    Routine removeLater();
};

}  // namespace game
