#pragma once

// The screens on the main canvas, one builder each, in drawing order.
#include "core/engine_types.h"

namespace game {
class Control_UI;
class Control_spin;
class GameController;
}  // namespace game

namespace platform {
class UiSystem;
}

namespace game::scene {

// The level screen: level label, coins, progress icons, settings switches and the replay,
// hint, outfit and skip buttons.
GameObject& buildLevelScreen(Scene& scene, Transform& canvas, Control_UI& ui);
// The lobby with its two mode buttons; the second mode is locked below level index 14.
GameObject& buildLobby(Scene& scene, Transform& canvas);
// The daily wheel over the lobby, hidden until opened.
Control_spin& buildSpin(Scene& scene, Transform& canvas);
// The shop panel over the lobby and the level screen, hidden until the outfit button.
GameObject& buildShop(Scene& scene, Transform& canvas, Control_UI& ui);
// The find-the-baby minigame in place of the lobby, hidden until the lobby opens it; leaving
// it shows the lobby and the game's screen again.
GameObject& buildMinigame(Scene& scene, Transform& canvas, platform::UiSystem& system,
                          GameObject& game_screen, GameObject& lobby);
void buildWinPanel(Scene& scene, Transform& canvas, GameController& gc);
void buildLosePanel(Scene& scene, Transform& canvas, GameController& gc);
// The chest of nine boxes, over the win panel, hidden until a chest is won.
void buildChestPanel(Scene& scene, Transform& canvas, Control_UI& ui);
// The gift panel (`popup_FreeCar`), hidden, over the win panel.
GameObject& buildGiftPanel(Scene& scene, Transform& canvas);
// The gift progress bar on a win or lose panel's card, centred `at` from the card's centre.
void buildGiftBar(Scene& scene, Transform& card, const Vec2& at);
// The reward suggestion, and a one-time announcement window; both hidden until a level
// load opens them.
GameObject& buildSuggestion(Scene& scene, Transform& canvas);
GameObject& buildAnnouncement(Scene& scene, Transform& canvas, const char* name, const char* title,
                              const char* text);
// The loading screen over everything but the message box, until an app-open advertisement
// has come and gone or its bar has filled.
void buildLoadingScreen(Scene& scene);
// The self-hiding message box, on its own canvas above every other screen.
// The user-consent screen on a canvas of its own, over the lobby, hidden until asked for.
void buildConsentScreen(Scene& scene);
void buildMessageBox(Scene& scene);

}  // namespace game::scene
