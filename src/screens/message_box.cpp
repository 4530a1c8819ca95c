#include "screens/message_box.h"

namespace game {

MessageBox::~MessageBox() {
    if (instance == this) instance = nullptr;
}

void MessageBox::showMessage(const std::string& content) {
    if (lb_content) lb_content->text = content;
    gameObject().setActive(true);
    stopAllRoutines();
    startRoutine(hideLater());
}

Routine MessageBox::hideLater() {
    co_await WaitSeconds(kShowSeconds);
    gameObject().setActive(false);
}

}  // namespace game
