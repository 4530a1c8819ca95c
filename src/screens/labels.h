#pragma once

#include <cstdint>
#include <string>

#include "core/engine_types.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

// "Level " and the 1-based number of a 0-based level counter.
std::string levelLabel(int counter);

// Labels that follow the level controller: each shows its value when it comes on screen and
// again when the controller says the value changed. They are built with the screens, before
// the controller, so they connect when they first start.

class ShowMoneyText : public Behaviour {
  public:
    platform::Text* lb_money = nullptr;
    void start() override;
    void onEnable() override;

  private:
    void onCoinsChanged(std::int32_t coins);
};

class Text_Current_Level : public Behaviour {
  public:
    platform::Text* txt = nullptr;
    void start() override;
    void onEnable() override;

  private:
    void onLevelLoaded();
};

// The label on its own object.
class ShowLevelMode0 : public Behaviour {
  public:
    void start() override;
    void onEnable() override;

  private:
    void onLevelLoaded();
    platform::Text* txt_lvl = nullptr;
};

}  // namespace game
