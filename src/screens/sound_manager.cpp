#include "screens/sound_manager.h"

#include "screens/control_ui.h"

namespace game {

void Sound_Manager::play(const char* clip) {
    if (Control_UI::Instance && !Control_UI::Instance->isSound) return;
    last_played = clip;
}

}  // namespace game
