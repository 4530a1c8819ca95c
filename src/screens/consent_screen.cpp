/*
 * Keeps the answer as one integer in the store: both buttons go through choose, which saves and
 * closes, and opening reads it back for the label.
 */
#include "screens/consent_screen.h"

#include "core/store_keys.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"

namespace game {

ConsentScreen::~ConsentScreen() {
    // Destroying an older screen must not unregister a newer one.
    if (instance == this) instance = nullptr;
}

int ConsentScreen::choice() const {
    return engine().hasStore() ? engine().store().getInt(keys::ad_consent, -1) : -1;
}

void ConsentScreen::Open() {
    if (lb_choice) {
        const int chosen = choice();
        // Any value except 1 and 0 reads as not chosen.
        lb_choice->text = chosen == 1 ? kAccepted : chosen == 0 ? kDeclined : kAsked;
    }
    gameObject().setActive(true);
}

void ConsentScreen::Accept() {
    choose(1);
}

void ConsentScreen::Decline() {
    choose(0);
}

void ConsentScreen::choose(int value) {
    if (engine().hasStore()) engine().store().setInt(keys::ad_consent, value);
    Close();
}

void ConsentScreen::Close() {
    gameObject().setActive(false);
}

}  // namespace game
