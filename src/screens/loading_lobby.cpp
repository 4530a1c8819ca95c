/*
 * Drives the loading screen as a race between a timed bar in update and a routine waiting for the
 * advertisement. Whichever finishes first clears is_loading, which stops the bar. If time runs
 * out, the panel is hidden at once; if the advertisement wins, the panel stays until waitAdOpen
 * starts the closing routine.
 */
#include "screens/loading_lobby.h"

#include <string>

#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "services/advertisements.h"

namespace game {

LoadingLobby::~LoadingLobby() {
    if (Instants == this) Instants = nullptr;
}

void LoadingLobby::start() {
    startRoutine(WaitAndPrint());
}

void LoadingLobby::placeCar(float x) {
    if (!Car) return;
    Vec3 p = Car->localPosition();
    Car->setLocalPosition({x, p.y, 0});
}

void LoadingLobby::showFull() {
    if (slider) slider->setValue(1);
    if (txt_load) txt_load->text = "100%";
}

void LoadingLobby::update() {
    if (!is_loading) return;
    deltaScrolling += engine().time().deltaTime();
    // After 7.5 of 30 seconds f is 0.25: the car is a quarter of the way along and the text reads
    // "25%". The percentage is cut, not rounded, so 0.999 still shows 99%.
    auto f = static_cast<float>(deltaScrolling / timeScrolling);
    float from = start_point ? start_point->localPosition().x : 0;
    float to = end_point ? end_point->localPosition().x : 0;
    placeCar(from + f * (to - from));
    if (f < 1) {
        if (slider) slider->setValue(f);
        if (txt_load) txt_load->text = std::to_string(static_cast<int>(f * 100)) + "%";
        return;
    }
    showFull();
    is_loading = false;
    if (Loading) Loading->setActive(false);
    if (Advertisements* ads = Advertisements::Instance()) ads->ShowAppOpenAd();
}

Routine LoadingLobby::WaitAndPrint() {
    co_await WaitUntil([] {
        Advertisements* ads = Advertisements::Instance();
        return ads && ads->IsAppOpenAdAvailable();
    });
    co_await WaitSeconds(0.5);
    co_await EndOfFrame();
    if (Advertisements* ads = Advertisements::Instance()) ads->ShowAppOpenAd();
    // Cleared before the bar is filled, or the next update would put the partial value back.
    is_loading = false;
    showFull();
    if (baby) {
        Vec3 p = baby->transform().localPosition();
        baby->transform().setLocalPosition({p.x, p.y + 150, p.z});
    }
    if (end_point) placeCar(end_point->localPosition().x);
}

void LoadingLobby::waitAdOpen() {
    // After a timeout the panel is already hidden, so there is nothing left to close.
    if (gameObject().activeInHierarchy()) startRoutine(WaitCloseLoading());
}

Routine LoadingLobby::WaitCloseLoading() {
    co_await WaitSeconds(1);
    // The banner first: hiding the panel ends this routine.
    if (Advertisements* ads = Advertisements::Instance()) ads->ShowBanner();
    if (Loading) Loading->setActive(false);
}

}  // namespace game
