#pragma once

#include <string>
#include <vector>

#include "core/engine_types.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/scene/weak_ref.h"

namespace platform {
struct Collision;
}  // namespace platform

namespace game {

// A floor switch and the doors it owns. The first car over it presses it: the switch
// changes colour and its doors sink into the ground, no longer in any car's way. Every new
// attempt starts with the switch up and its doors raised.
class switch_door : public Behaviour {
  public:
    std::vector<Template> list_door;  // door templates, by door kind
    GameObject* Ob_enemy = nullptr;   // parent of the doors: the board's "Enemy" object
    std::vector<WeakRef<GameObject>> child_door;
    std::vector<const platform::Material*> list_material;  // 0 up, 1 pressed

    void awake() override;
    // Places the switch and makes its doors from "kind.cell" entries joined by "/"; an
    // empty list makes a switch without doors.
    void startPositionSwitch(float x, float z, const std::string& list_str_door);
    void onCollisionEnter(const platform::Collision& collision) override;
    void resetSwitch();

  private:
    void showLook(size_t index);
    // Raised doors block like walls; a lowered door lets every car through.
    static void setDoorBlocking(GameObject& door, bool blocking);
};

}  // namespace game
