/*
 * Plays a headless game until a gift window has been open for a given time and draws that single
 * frame into the caller's target. WindowRenderer takes the engine's renderer slot, lets frames
 * pass undrawn while it watches one window, and forwards just the wanted frame to the real
 * renderer. The suggestion is reached by starting the level directly; the gift panel is reached
 * through simulate, whose hooks install the renderer and tell it when to stop.
 */
#include "gift_moment.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/game_object.h"
#include "screens/control_open_item.h"
#include "screens/control_ui.h"
#include "simulate.h"

namespace app {

namespace {

// The first gift is given at the win that brings the counter to 5; the suggestion first
// opens from level index 4 on.
constexpr int kGiftLevel = 4;

// Draws one frame: the first that finds the watched window open for `at` seconds.
// `on_open` runs on the first frame that finds it open, as a player's first touch would.
class WindowRenderer final : public platform::RenderSystem {
  public:
    WindowRenderer(platform::SceneRenderer& renderer, const platform::GameObject* window, double at,
                   std::function<void()> on_open = {})
        : renderer_(renderer), window_(window), at_(at), on_open_(std::move(on_open)) {}

    void render(platform::Scene& scene) override {
        // After the one picture nothing more is drawn, so later frames cannot overwrite the
        // target.
        if (taken_ || !window_ || !window_->activeInHierarchy()) return;
        const double now = scene.engine().time().time();
        // The time counts from the first frame that finds the window open: seen at 10.0 with `at`
        // 2, it is drawn on the first frame at 12.0 or later. With `at` 0 that is the same frame,
        // after on_open_ has run.
        if (opened_ < 0) {
            opened_ = now;
            if (on_open_) on_open_();
        }
        if (now + 1e-9 < opened_ + at_) return;
        renderer_.render(scene);
        taken_ = true;
    }
    bool taken() const { return taken_; }

  private:
    platform::SceneRenderer& renderer_;
    const platform::GameObject* window_;
    double at_;
    std::function<void()> on_open_;
    double opened_ = -1;
    bool taken_ = false;
};

}  // namespace

bool isGiftScreen(const std::string& screen) {
    return std::find(std::begin(kGiftScreens), std::end(kGiftScreens), screen) !=
           std::end(kGiftScreens);
}

bool playToGiftMoment(const GameOptions& options, const std::string& screen, double at,
                      platform::RenderTarget& target, std::string* error) {
    // Declared ahead of the game so that it outlives it; the game's engine holds a plain pointer
    // to this renderer.
    std::unique_ptr<WindowRenderer> moment;
    if (screen == "suggest") {
        auto game = HeadlessGame::start(
            options, [](platform::KeyValueStore& store) { setLevelCounters(store, 0, kGiftLevel); },
            error);
        if (!game) return false;
        platform::SceneRenderer& renderer = game->drawTo(target);
        moment = std::make_unique<WindowRenderer>(renderer, game->scene().level->SuggestItem, at);
        // Must follow drawTo, which puts its own renderer into the engine; this one replaces it
        // and passes the chosen frame on to it.
        game->engine().setRenderer(moment.get());
        game->scene().controller->StartGameMode(0);
        // Allows five seconds for the window to open on top of `at`: 2 seconds give 420 frames.
        game->engine().runUntil([&] { return moment->taken(); }, static_cast<int>((at + 5) * 60));
        if (!moment->taken()) *error = "the reward suggestion did not open";
        return moment->taken();
    }
    // The gift panel comes after a real win with the level's stored solution.
    SimulateArgs attempt;
    attempt.mode = 0;
    attempt.level = kGiftLevel;
    attempt.paths = "hint";
    attempt.max_seconds = 60 + at;
    SimulateWatch watch;
    watch.attach = [&](HeadlessGame& game) {
        platform::SceneRenderer& renderer = game.drawTo(target);
        // Left empty for "gift", in which case the panel opens and nothing presses its button.
        std::function<void()> open;
        if (screen == "gift-open")
            open = [] {
                // The panel is looked up when the window opens, not when the hook is set up.
                if (game::Control_openItem* panel = game::Control_openItem::Instant)
                    panel->onRewardOpen();
            };
        moment = std::make_unique<WindowRenderer>(renderer, game.scene().ui->popup_FreeCar, at,
                                                  std::move(open));
        game.engine().setRenderer(moment.get());
    };
    // `moment` is null until the attach hook has run.
    watch.until = [&] { return moment && moment->taken(); };
    if (!simulate(options, attempt, error, watch)) return false;
    if (!moment || !moment->taken()) {
        *error = "no gift panel opened after the win at level index " + std::to_string(kGiftLevel);
        return false;
    }
    return true;
}

}  // namespace app
