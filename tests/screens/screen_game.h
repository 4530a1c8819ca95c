#pragma once

#include <string>

#include "level/attempt_game.h"
#include "platform/render/painter.h"

namespace game::testkit {

// The game on the attempt fixture levels, played through its screens with the scripted
// finger.
class ScreenGame : public AttemptGame {
  protected:
    // The touch position (screen pixels, origin bottom left) of a widget's centre.
    Vec2 touchPointOf(const GameObject& widget) const;
    // A widget's rectangle in screen pixels (origin top left), as drawn.
    platform::Rect drawnRect(const GameObject& widget) const;
    // A tap on the widget's centre: down for one physics step, lifted on the next.
    void tap(const GameObject& widget);
    // A screen object by its path below the main canvas ("UI_lobby/btn_normal_mode").
    GameObject& screen(const std::string& path) const;
    bool shown(const GameObject* object) const { return object && object->activeInHierarchy(); }
};

}  // namespace game::testkit
