#pragma once

#include "core/engine_types.h"

namespace game {

// The driving component of a car. Until driving is built, a car only knows its start
// marker and goes back to idle on reset.
class moveToLine : public Behaviour {
  public:
    static inline moveToLine* Instants = nullptr;  // the car created last

    GameObject* restart_car = nullptr;  // this car's start marker
    bool is_collider_finish = false;    // the trip is complete
    bool is_have_collider = false;      // the car has crashed
    bool is_move = false;

    void awake() override { Instants = this; }
    ~moveToLine() override {
        if (Instants == this) Instants = nullptr;
    }

    // Stops the car and clears its trip state.
    void resetCar();
    // Starts the drive along the car's stored path.
    void StartGame() { is_move = true; }
};

}  // namespace game
