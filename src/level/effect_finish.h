#pragma once

#include <string>
#include <vector>

#include "core/engine_types.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace game {

// A short pop of a car's picture over its finish; it ends by showing whether that car's
// trip is complete in the finish's colour, then removes itself.
class effect_finish : public Behaviour {
  public:
    std::vector<std::string> listSprite;  // picture per car index

    void onStartEffect(int id);

  private:
    void recolourFinish(int id);

    // The picture is set on this effect's own copy, never on the shared material.
    platform::Material own_material_;
};

}  // namespace game
