/*
 * Builds the hidden lucky chest popup: a card with the top prize, a grid of boxes, a row of keys
 * and two late buttons. The popup_OpenChest on the cover receives pointers to these parts, plus
 * the grid positions and sprite names it works with. Touches travel the other way: each handler
 * looks the popup up through Control_UI when pressed and calls its method.
 */
#include <string>

#include "core/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/control_ui.h"
#include "screens/popup_open_chest.h"

namespace game::scene {

using namespace ui;

namespace {

constexpr Vec2 kCard{480, 800};
// The step leaves a gap of 20 between boxes. Three columns span 2 * 136 + 116 = 388, which leaves
// 46 on either side of the 480 wide card.
constexpr float kBoxSide = 116, kBoxStep = 136;
// The grid's middle row, from the card's centre.
constexpr float kGridY = 5;

// Looked up afresh on each touch rather than captured. It gives null when Control_UI, its popup or
// the component is absent, and the handlers then do nothing.
popup_OpenChest* chestPanel() {
    Control_UI* ui = Control_UI::Instance;
    return ui && ui->popup_Chest ? ui->popup_Chest->getComponent<popup_OpenChest>() : nullptr;
}

// A box: shut, it shows the root's picture; open, its first child covers that with the open
// box and the second shows what was inside.
GameObject& chestBox(Scene& scene, Transform& card, int id, const std::string& coins) {
    const std::string name = "box_" + std::to_string(id);
    GameObject& b = box(scene, name.c_str(), card, kCentre, {kBoxSide, kBoxSide});
    // The id is captured by value, since the handler runs long after this function has returned.
    button(b, "chest_box", palette::white, [id] {
        if (popup_OpenChest* c = chestPanel()) c->OnTouchItem(id);
    });
    picture(fill(scene, "open", b.transform()), "chest_box_open", palette::white);
    GameObject& content = fill(scene, "content", b.transform());
    // One id is reserved for the car; the other boxes show a coin and an amount.
    if (id == popup_OpenChest::kCarBox) {
        picture(box(scene, "item_car", content.transform(), kCentre, {84, 60}, {0, -8}), "",
                palette::white);
    } else {
        picture(box(scene, "coin", content.transform(), kCentre, {44, 44}, {0, 26}), "coin",
                palette::white);
        label(box(scene, "amount", content.transform(), kCentre, {100, 36}, {0, -26}), "+" + coins,
              30);
    }
    return b;
}

}  // namespace

void buildChestPanel(Scene& scene, Transform& canvas, Control_UI& ui) {
    GameObject& cover = fill(scene, "popup_Chest", canvas);
    picture(cover, "", palette::dim, true);
    cover.setActive(false);
    ui.popup_Chest = &cover;
    // Filled with car_0 to car_7 before the popup takes the list below. The names are appended, so
    // a second build on the same Control_UI would add them twice.
    for (int k = 0; k < kCarPictures; ++k) ui.listSpriteCar.push_back(carSprite(k));

    auto& chest = cover.addComponent<popup_OpenChest>();
    chest.listSpriteCar = ui.listSpriteCar;
    GameObject& card = box(scene, "card", cover.transform(), kCentre, kCard);
    picture(card, "panel", palette::white);
    Transform& c = card.transform();
    label(box(scene, "title", c, kTop, {420, 60}, {0, -56}), "LUCKY CHEST", 44, palette::ink);
    label(box(scene, "prize_caption", c, kTop, {200, 40}, {-80, -140}), "Top prize", 30,
          palette::ink);
    chest.sp_car =
        &picture(box(scene, "sp_car", c, kTop, {120, 88}, {90, -140}), "", palette::white);

    // Amounts are matched to boxes by position in the comma-separated text. The car box uses up a
    // position too, so its entry is passed but not shown. If the text has fewer entries than
    // boxes, the remaining labels read just "+".
    const std::vector<std::string> coins = split(chest.arr_money, ',');
    for (int id = 0; id < popup_OpenChest::kBoxes; ++id) {
        GameObject& b =
            chestBox(scene, c, id, id < static_cast<int>(coins.size()) ? coins[id] : "");
        chest.listItem.push_back(&b);
        const float col = static_cast<float>(id % 3 - 1), row = static_cast<float>(1 - id / 3);
        // Ids run left to right from the top row: id 0 gives {-136, 141} and id 5 gives {136, 5}.
        // These slots are only recorded here; the boxes themselves are created at the card's
        // centre.
        chest.listPosItem.push_back({col * kBoxStep, kGridY + row * kBoxStep, 0});
        // The path has to match the child names given in chestBox, because the result is used
        // without a check.
        if (id == popup_OpenChest::kCarBox)
            chest.item_car = b.transform()
                                 .find("content/item_car")
                                 ->gameObject()
                                 .getComponent<platform::Image>();
    }

    GameObject& keys = box(scene, "keys_left", c, kCentre, {160, 40}, {0, -230});
    // Keys stand 52 apart from -52, so indices 0, 1 and 2 land at -52, 0 and 52, a centred row of
    // three.
    for (int i = 0; i < popup_OpenChest::kOpenings; ++i)
        chest.listKeyLeft.push_back(&picture(
            box(scene, "key", keys.transform(), kCentre, {44, 40}, {-52.0f + 52.0f * i, 0}),
            "key_empty", palette::white));
    // Order matters to code that indexes this list: 0 is empty and 1 is filled.
    chest.listSpriteKey = {"key_empty", "key_filled"};

    GameObject& freekey = captionButton(scene, "btn_freekey", c, kCentre, {300, 68}, {0, -292},
                                        palette::green, "  +3 KEYS", [] {
                                            if (popup_OpenChest* p = chestPanel())
                                                p->onTouchFreeKey();
                                        });
    picture(box(scene, "ad", freekey.transform(), {0, 0.5f}, {40, 40}, {44, 0}), "ad",
            palette::white);
    freekey.setActive(false);
    // The popup gets the pointer because this button, like the "No thanks" one below, starts
    // hidden even when the cover is shown.
    chest.btn_freekey = &freekey;
    GameObject& nothanks = box(scene, "btn_nothanks", c, kBottom, {260, 56}, {0, 44});
    button(nothanks, "pill", palette::grey.withAlpha(0.25f), [] {
        if (popup_OpenChest* p = chestPanel()) p->onTouchNothanks();
    });
    label(fill(scene, "caption", nothanks.transform()), "No thanks", 28, palette::ink);
    nothanks.setActive(false);
    chest.btn_nothanks = &nothanks;
}

}  // namespace game::scene
