#pragma once

#include "core/engine_types.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

// The loading screen in front of the lobby: a bar that fills over `timeScrolling` seconds
// with the toy car riding along it, ended early once an app-open advertisement is ready,
// which is then shown. The screen goes a second after that advertisement closes, and the
// banner comes up. It sits on the loading panel itself, so once the panel is hidden nothing
// of it runs any more: an advertisement filling later never pops up over the game.
class LoadingLobby : public Behaviour {
  public:
    static inline LoadingLobby* Instants = nullptr;

    GameObject* Loading = nullptr;
    Transform* Car = nullptr;
    platform::Slider* slider = nullptr;
    platform::Text* txt_load = nullptr;
    Transform* start_point = nullptr;  // the bar's left end (local x)
    Transform* end_point = nullptr;    // and its right end
    GameObject* baby = nullptr;
    // Seconds so far, summed in double: a float sum of 900 sixtieths falls short of 15.
    double deltaScrolling = 0;
    double timeScrolling = 30;
    bool is_loading = true;

    LoadingLobby() { Instants = this; }
    ~LoadingLobby() override;

    void start() override;
    void update() override;
    // The app-open advertisement has closed.
    void waitAdOpen();

  private:
    Routine WaitAndPrint();
    Routine WaitCloseLoading();
    void showFull();
    void placeCar(float x);
};

}  // namespace game
