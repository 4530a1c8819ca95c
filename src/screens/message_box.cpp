/*
 * Shows one notice at a time on a shared box, with a routine that hides it again.
 */
#include "screens/message_box.h"
#include "platform/loop/routine.h"
#include "platform/scene/game_object.h"

namespace game {

MessageBox::~MessageBox() {
    if (instance == this) instance = nullptr;
}

void MessageBox::showMessage(const std::string& content) {
    if (lb_content) lb_content->text = content;
    gameObject().setActive(true);
    // The previous message's timer must go, or it would hide this one early.
    stopAllRoutines();
    startRoutine(hideLater());
}

void MessageBox::watchStore(platform::KeyValueStore& store) {
    store.setFailureHandler([](const std::string&) {
        // The box is looked up when the failure happens, so a failure with no box alive is
        // skipped.
        if (instance) instance->showMessage(kProgressNotSaved);
    });
    if (!store.openingNotice().empty() && instance) instance->showMessage(kProgressDamaged);
}

void MessageBox::hideMessage() {
    stopAllRoutines();
    gameObject().setActive(false);
}

Routine MessageBox::hideLater() {
    co_await WaitSeconds(show_seconds);
    gameObject().setActive(false);
}

}  // namespace game
