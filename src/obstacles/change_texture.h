#pragma once

#include <string>
#include <vector>

#include "core/engine_types.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace game {

// A settings icon showing whether its setting is on (picture 0) or off (picture 1).
class changeTexture : public Behaviour {
  public:
    bool isVibration = false;
    bool isMusic = false;
    bool isSound = false;
    std::vector<std::string> list_sp;  // sprite names: on, off
    platform::Image* img = nullptr;

    void start() override { img = getComponent<platform::Image>(); }
    void update() override;

  private:
    // The setting this icon stands for; an icon standing for none counts as on.
    bool settingOn() const;
};

}  // namespace game
