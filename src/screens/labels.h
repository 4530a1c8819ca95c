#pragma once

#include <string>

#include "core/engine_types.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

// "Level " and the 1-based number of a 0-based level counter.
std::string levelLabel(int counter);

// Labels that follow the level controller every frame.

class ShowMoneyText : public Behaviour {
  public:
    platform::Text* lb_money = nullptr;
    void update() override;
};

class Text_Current_Level : public Behaviour {
  public:
    platform::Text* txt = nullptr;
    void update() override;
};

// The label on its own object.
class ShowLevelMode0 : public Behaviour {
  public:
    void start() override;
    void update() override;

  private:
    platform::Text* txt_lvl = nullptr;
};

}  // namespace game
