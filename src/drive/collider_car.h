#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace platform {
class Rigidbody;
struct Collision;
}  // namespace platform

namespace game {

// Notes in the log every contact of a car's body; the drive itself reacts in moveToLine.
class Collider_car : public Behaviour {
  public:
    GameObject* parent_car = nullptr;
    platform::Rigidbody* rigidbody = nullptr;

    void start() override;
    void onCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
