#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// A button that now and then wobbles about z, each swing narrower than the last.
class auto_Rotate : public Behaviour {
  public:
    float dis_rotate = 0;

    void start() override;
};

}  // namespace game
