#pragma once

#include <vector>

#include "headless_game.h"
#include "platform/math/vec.h"

namespace app {

// The buttons a player could press now: active and interactable, and the topmost widget
// at their centre, so nothing covers them.
std::vector<platform::GameObject*> pressableButtons(HeadlessGame& game);
// The pressable button of that name, if there is one.
platform::GameObject* pressableButton(HeadlessGame& game, std::string_view name);

// A tap at the centre of a widget: down for one physics step, lifted on the next.
void tapCentre(HeadlessGame& game, const platform::GameObject& widget);

}  // namespace app
