#include "level/game_controller.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/control_ui.h"
#include "screens/message_box.h"

namespace game::scene {

using namespace ui;

void buildWinPanel(Scene& scene, Transform& canvas, GameController& gc) {
    GameObject& card = panel(scene, "UI_Win", canvas, "LEVEL COMPLETE!");
    gc.UI_Win = &card.transform().parent()->gameObject();
    GameObject& earn = box(scene, "earn", card.transform(), kCentre, {220, 70}, {0, 110});
    picture(box(scene, "coin", earn.transform(), {0, 0.5f}, {60, 60}, {34, 0}), "coin",
            palette::white);
    gc.lb_earn = &label(box(scene, "lb_earn", earn.transform(), kCentre, {130, 70}, {36, 0}), "+10",
                        54, palette::ink);
    adBadge(scene, captionButton(scene, "btn_more_coin", card.transform(), kCentre, {300, 88},
                                 {0, -10}, palette::green, "+200", [] {
                                     if (Control_UI* ui = Control_UI::Instance)
                                         ui->ReceiveMoreCoin(true);
                                 }));
    // The win has already moved the counter on, so a replay here would open the next level
    // under a replay icon: the panel offers the way on instead.
    iconButton(scene, "btn_next_win", card.transform(), kCentre, 80, {0, -120}, palette::orange,
               "next", [&gc] { gc.AwaitNextLevel(); });
    buildGiftBar(scene, card.transform(), {0, 160});
    gc.btn_nothanks_win = &declineButton(scene, "btn_nothanks_win", card.transform(), "No thanks",
                                         [&gc] { gc.AwaitNextLevel(); });
    // Confetti over the panel, drawn after the card.
    GameObject& particles = fill(scene, "partical_win", *card.transform().parent());
    picture(particles, "confetti", palette::white);
    particles.setActive(false);
    gc.partical_win = &particles;
}

void buildLosePanel(Scene& scene, Transform& canvas, GameController& gc) {
    GameObject& card = panel(scene, "UI_Lose", canvas, "OOPS!");
    gc.UI_Lose = &card.transform().parent()->gameObject();
    gc.lb_lose_reason = &label(box(scene, "subtitle", card.transform(), kTop, {400, 40}, {0, -120}),
                               loseReasonText(LoseReason::None), 30, palette::ink);
    gc.lb_lose_reason->shrink_to_fit = true;
    adBadge(scene, captionButton(scene, "btn_skip_lose", card.transform(), kCentre, {300, 88},
                                 {0, 40}, palette::green, "SKIP", [] {
                                     if (Control_UI* ui = Control_UI::Instance)
                                         ui->ViewRewardToNextLevel();
                                 }));
    captionButton(scene, "btn_replay_lose", card.transform(), kCentre, {300, 88}, {0, -70},
                  palette::orange, "REPLAY", [&gc] { gc.AwaitRestartLevel(); });
    buildGiftBar(scene, card.transform(), {0, 100});
    gc.btn_nothanks_lose = &declineButton(scene, "btn_nothanks_lose", card.transform(), "Home",
                                          [&gc] { gc.LeaveLevel(); });
}

void buildMessageBox(Scene& scene) {
    GameObject& canvas = scene.createObject("MessageCanvas");
    canvas.addComponent<platform::Canvas>().sort_order = 10;
    // An opaque card at the top, where the lobby leaves room above its title and a panel
    // only its dim cover: nothing that matters shows through it or is hidden under it.
    GameObject& message = box(scene, "MessageBox", canvas.transform(), kTop, {500, 84}, {0, -62});
    auto& messages = message.addComponent<MessageBox>();
    // Long enough to read a line about one's saved progress; a tap puts it away sooner.
    messages.show_seconds = 5.0;
    button(message, "panel", palette::ink, [&messages] { messages.hideMessage(); });
    messages.lb_content =
        &label(fill(scene, "lb_content", message.transform(), 14), "", 30, palette::white);
    messages.lb_content->shrink_to_fit = true;
    message.setActive(false);
}

}  // namespace game::scene
