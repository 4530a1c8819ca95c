#include "window_game.h"

#include <cstdio>

#include "level/game_controller.h"
#include "platform/device/sdl_haptic_device.h"
#include "platform/input/sdl_touch_source.h"
#include "platform/render/render_backend.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/window/frame_pacer.h"

namespace app {

namespace {

// The game fingered by the window's mouse and touch screen.
class WindowGame final : public GameAssembly {
  public:
    static std::unique_ptr<WindowGame> start(const GameOptions& options, std::string* error) {
        auto game = std::unique_ptr<WindowGame>(new WindowGame());
        bool ok = game->assemble(
            options, {},
            [&](platform::Engine& engine) {
                auto source = std::make_unique<platform::SdlTouchSource>(engine);
                game->input_ = source.get();
                return source;
            },
            error);
        if (!ok) return nullptr;
        return game;
    }

    platform::SdlTouchSource& input() { return *input_; }

  private:
    WindowGame() = default;
    platform::SdlTouchSource* input_ = nullptr;
};

}  // namespace

int playInWindow(const GameOptions& options) {
    std::string error;
    platform::WindowSettings settings;
    // The window first: without a display there is no point reading anything.
    auto window = platform::createRenderTarget(platform::RenderBackend::Sdl, settings, &error);
    if (!window) {
        std::fprintf(stderr, "toytrails: cannot play: %s\n", error.c_str());
        return 1;
    }
    // A phone or gamepad in hand feels the crashes; elsewhere vibration is only counted. It
    // outlives the game, which keeps a pointer to it.
    platform::SdlHapticDevice device;
    GameOptions heard = options;
    heard.sound = true;
    heard.log_events = true;
    heard.loading_screen = true;
    auto game = WindowGame::start(heard, &error);
    if (!game) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 1;
    }
    game->engine().setScreenSize(settings.picture);
    // The game has set up the headless device while it was assembled; the real one takes
    // over those settings.
    device.target_frame_rate = game->engine().device().target_frame_rate;
    device.never_sleep = game->engine().device().never_sleep;
    game->engine().setDevice(&device);
    game->ads().setPlayerPresent(true);
    // The window leaving the player is the app going to the background, as the ads SDK
    // hears it.
    game->input().on_pause_change = [&ads = game->ads()](bool paused) {
        ads.setAppState(paused ? platform::AppState::Background : platform::AppState::Foreground);
    };
    game->drawTo(*window);
    game::GameController& gc = *game->scene().controller;
    // A lobby without buttons is no way in: then play goes straight to the saved
    // normal-mode level.
    if (!gc.UI_lobby || !gc.UI_lobby->getComponentInChildren<platform::Button>())
        gc.StartGameMode(0);

    platform::FramePacer pacer;
    platform::Engine& engine = game->engine();
    while (!game->input().quitRequested()) {
        engine.runFrame(pacer.waitForNextFrame(engine.device().target_frame_rate));
        if (!game->input().takeBackRequest()) continue;
        // Back closes a full-screen advertisement first, as a phone's back button does: a
        // rewarded one closed before its end grants nothing.
        if (game->ads().showing()) {
            game->ads().closeShowing();
            continue;
        }
        if (gc.PressBack()) break;
    }
    return 0;
}

}  // namespace app
