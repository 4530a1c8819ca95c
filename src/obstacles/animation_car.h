#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// The toy car's body bouncing on its wheels while it waits, with its smoke puffing.
class Animation_car : public Behaviour {
  public:
    static inline Animation_car* Instants = nullptr;

    GameObject* Body_car = nullptr;
    GameObject* Ob_Smoke = nullptr;
    float delta_jump = 0;
    bool is_idle = true;

    void awake() override { Instants = this; }
    void start() override;
    ~Animation_car() override;

    void Set_Idle();
    void Ani_Run();
    void Stop_Animation();

  private:
    void idleBounce();
    // Stops the bounce with the body back on its wheels.
    void settleBody();
};

}  // namespace game
