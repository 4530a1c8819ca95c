// The windows that open as a level is loaded: the reward suggestion and the announcements
// of the second mode and of the minigame.
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/item_pictures.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/suggest_item_reward.h"

namespace game::scene {

using namespace ui;

namespace {

// One of the two offers: its item's picture on a tile, and what it costs.
GameObject& offer(Scene& scene, const char* name, Transform& card, float x, int chose) {
    GameObject& tile = box(scene, name, card, kCentre, {190, 250}, {x, 10});
    button(tile, "panel", platform::Color::rgb(236, 240, 250), [chose] {
        if (SuggestItemReward* suggest = SuggestItemReward::Instant) suggest->onTouchChose(chose);
    });
    addItemPicture(box(scene, "picture", tile.transform(), kTop, {160, 160}, {0, -92}));
    GameObject& get = box(scene, "get", tile.transform(), kBottom, {150, 52}, {0, 40});
    picture(get, "pill", palette::green);
    label(box(scene, "caption", get.transform(), kCentre, {90, 52}, {18, 0}), "GET", 28);
    adBadge(scene, get);
    return tile;
}

}  // namespace

GameObject& buildSuggestion(Scene& scene, Transform& canvas) {
    GameObject& card = panel(scene, "SuggestItem", canvas, "PICK A PRIZE!");
    GameObject& window = card.transform().parent()->gameObject();
    auto& suggest = window.addComponent<SuggestItemReward>();
    label(box(scene, "subtitle", card.transform(), kTop, {400, 40}, {0, -112}),
          "Watch one video to keep it", 28, palette::ink);
    suggest.item_0 = &offer(scene, "item_0", card.transform(), -100, 0);
    suggest.item_1 = &offer(scene, "item_1", card.transform(), 100, 1);
    suggest.btn_lose = &declineButton(scene, "btn_lose", card.transform(), "No thanks", [] {
        if (SuggestItemReward* s = SuggestItemReward::Instant) s->onTouchLose();
    });
    return window;
}

GameObject& buildAnnouncement(Scene& scene, Transform& canvas, const char* name, const char* title,
                              const char* text) {
    GameObject& card = panel(scene, name, canvas, title);
    GameObject& window = card.transform().parent()->gameObject();
    // Both new games are about the babies: one stands between the title and the news.
    addItemPicture(box(scene, "baby", card.transform(), kTop, {140, 140}, {0, -170}));
    GameObject& line = box(scene, "text", card.transform(), kCentre, {380, 150}, {0, -50});
    label(line, text, 30, palette::ink);
    captionButton(scene, "btn_ok", card.transform(), kBottom, {240, 88}, {0, 90}, palette::green,
                  "OK", [&window] { window.setActive(false); });
    return window;
}

}  // namespace game::scene
