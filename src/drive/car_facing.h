#pragma once

#include "core/engine_types.h"

namespace game {

class moveToLine;

// Turns a car's picture to the way the car drives, so that it never drives backwards on
// its way home. Only the picture turns: the car's body keeps the pose it started with, and
// with it every contact the drive relies on.
class carFacing : public Behaviour {
  public:
    // The car's picture, a child of the car.
    Transform* model = nullptr;

    void awake() override;
    void lateUpdate() override;

  private:
    moveToLine* drive_ = nullptr;
    Vec3 last_;
};

}  // namespace game
