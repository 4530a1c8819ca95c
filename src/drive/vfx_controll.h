#pragma once

#include "core/engine_types.h"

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
