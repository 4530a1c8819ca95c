/*
 * Builds the minigame's object tree, switched off, and wires it to the Minigame component on its
 * root. buildMinigame creates that component first, because the helpers read its sprite names and
 * outfit tables, store pointers to what they build in it and bind each button to one of its
 * methods. The map list comes first; the ingame object beside it holds the maps, the bar, the
 * guides and the win panel. Siblings are created from back to front, so the order of the calls is
 * also the drawing order.
 */
#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_system.h"
#include "scene/figures.h"
#include "scene/minigame_maps.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/labels.h"
#include "screens/lobby.h"
#include "screens/minigame.h"

namespace game::scene {

using namespace ui;

namespace {

using platform::Color;

const Color kListBackdrop = Color::rgb(255, 236, 200);
const Color kIngameBackdrop = Color::rgb(250, 224, 186);
const Color kBar = Color::rgb(44, 52, 84, 0.86f);

// The map list: one button per map, top to bottom.
constexpr float kItemTop = 190, kItemStep = 136;
// At 124 high in steps of 136, neighbouring items keep a gap of 12: the first three centres stand
// at 190, 54 and -82, measured upwards from the middle of the list.
constexpr Vec2 kItemSize{470, 124};
// The guide stands this high while the player looks, and this big.
constexpr float kGuideSide = 280, kWaitingSide = 170;

// Both guides point at this one object. A function-local static is built on the first call and
// lasts until the program ends, so the address handed out stays valid.
const platform::SkeletonData& guideData() {
    static const platform::SkeletonData data{"guide",
                                             {{"1", 1.2f}, {"animation", 1.6f}, {"2", 0.9f}}};
    return data;
}

// Returns the animation, which is what Minigame keeps in ske and ske2. The data pointer is set
// before setAnimation because the name "1" is defined in that data.
platform::SkeletonAnimation& addGuide(GameObject& widget) {
    auto& graphic = widget.addComponent<platform::SkeletonGraphic>();
    graphic.look = kGuideLook;
    graphic.color = {1, 1, 1, 1};
    auto& skeleton = widget.addComponent<platform::SkeletonAnimation>();
    skeleton.skeleton_data = &guideData();
    skeleton.setAnimation(0, "1", true);
    return skeleton;
}

// A button that gives nothing away when pressed: a hiding place, or the map around it.
platform::Button& quietButton(GameObject& object, std::function<void()> onClick) {
    auto& b = object.addComponent<platform::Button>();
    b.onClick = std::move(onClick);
    b.pressed_tint = {1, 1, 1, 1};
    b.pressed_scale = 1;
    return b;
}

// A button's call on the minigame the scene built.
std::function<void()> on(Minigame& game, void (Minigame::*operation)()) {
    // The callback holds a reference to the Minigame, so the component must outlive the button.
    // Both belong to the tree under UI_minigame, with the component on its root.
    return [&game, operation] { (game.*operation)(); };
}

// The title, subtitle, back button and coins hang from the root, not from the list, so hiding
// list_item_lobby leaves them active. They are created before ingame, whose backdrop is drawn
// later.
void buildList(Scene& scene, GameObject& root, Minigame& game) {
    Transform& t = root.transform();
    // The list holds its own backdrop, so hiding it under a map hides all that is painted of it.
    GameObject& list = fill(scene, "list_item_lobby", t);
    picture(list, "mg_list_bg", kListBackdrop, true);
    game.list_item_lobby = &list;
    label(box(scene, "title", t, kTop, {500, 64}, {0, -128}), "FIND THE BABY", 50, palette::ink);
    label(box(scene, "subtitle", t, kTop, {500, 36}, {0, -180}), "Each map needs its baby's outfit",
          24, palette::ink);
    iconButton(scene, "btn_back_lobby", t, kTopLeft, 64, {50, -50}, palette::blue, "mg_back",
               on(game, &Minigame::CloseMinigame));
    GameObject& coins = box(scene, "coins", t, kTopRight, {150, 50}, {-90, -50});
    picture(coins, "pill", palette::bar);
    picture(box(scene, "coin", coins.transform(), {0, 0.5f}, {38, 38}, {26, 0}), "coin",
            palette::white);
    coins.addComponent<ShowMoneyText>().lb_money =
        &label(box(scene, "txt_coin", coins.transform(), kCentre, {96, 40}, {18, 0}), "0", 28);

    const auto& maps = minigameMaps();
    for (size_t i = 0; i < maps.size(); ++i) {
        // Captured by value in the callback below, since the loop counter is gone by the time a
        // button is pressed.
        const int id = static_cast<int>(i);
        GameObject& item =
            box(scene, ("item_" + std::to_string(i)).c_str(), list.transform(), kCentre, kItemSize,
                {0, kItemTop - kItemStep * static_cast<float>(i)});
        button(item, game.sf_item, palette::white, [&game, id] { game.onTouchItemLobby(id); });
        Transform& it = item.transform();
        picture(box(scene, "thumb", it, {0, 0.5f}, {104, 104}, {66, 0}), maps[i].sprite,
                palette::white);
        label(box(scene, "name", it, kCentre, {230, 44}, {20, 22}), maps[i].name, 32, palette::ink);
        // The outfit this map is played in, on the baby who wears it.
        GameObject& baby = box(scene, "outfit", it, {1, 0.5f}, {86, 86}, {-52, 0});
        // Outfits count from 0 but the animations are named from 1, so outfit 0 plays "1". The
        // table is indexed by map and needs an entry for each one.
        addScreenFigure(baby, FigureKind::Baby)
            .setAnimation(0, std::to_string(game.check_item_have[i] + 1), true);
        GameObject& stars = box(scene, "stars", it, kCentre, {150, 44}, {10, -26});
        // Offsets of -48, 0 and 48 centre the row for three ranks, with gaps of 6 between stars 42
        // wide. Another kRanks would need a new starting offset here and in buildBar.
        for (int s = 0; s < Minigame::kRanks; ++s)
            picture(box(scene, ("star_" + std::to_string(s)).c_str(), stars.transform(), kCentre,
                        {42, 42}, {-48.0f + 48.0f * static_cast<float>(s), 0}),
                    "mg_star", palette::white);
    }
}

// Builds all maps up front, stacked in one place and switched off, as are their hiding places. The
// map itself is the miss button and its places are children lying over it, so a touch on an active
// place calls onTouchBabyInGame and one elsewhere on the map calls onTouchMissInGame.
void buildMaps(Scene& scene, GameObject& ingame, Minigame& game) {
    GameObject& maps = fill(scene, "list_item_ingame", ingame.transform());
    game.list_item_ingame = &maps;
    const auto& all = minigameMaps();
    for (size_t i = 0; i < all.size(); ++i) {
        GameObject& map = fill(scene, ("map_" + std::to_string(i)).c_str(), maps.transform());
        picture(map, all[i].sprite, palette::white, true);
        quietButton(map, on(game, &Minigame::onTouchMissInGame));
        const std::string outfit = std::to_string(game.baby_in_each_map[i] + 1);
        for (size_t r = 0; r < all[i].places.size(); ++r) {
            const HidingPlace& h = all[i].places[r];
            // Map data measures from the top left corner with y down, while the UI has y up, hence
            // the minus sign: a centre of (200, 300) becomes the offset (200, -300).
            GameObject& place = box(scene, ("place_" + std::to_string(r)).c_str(), map.transform(),
                                    kTopLeft, h.target, {h.centre.x, -h.centre.y});
            quietButton(place, on(game, &Minigame::onTouchBabyInGame));
            // Inside the target, positions are from its centre, y up.
            auto inside = [&](Vec2 p) { return Vec2{p.x - h.centre.x, h.centre.y - p.y}; };
            // With the place centred at (200, 300), a baby at (220, 270) on the map lands at (20,
            // 30) here: right of the middle and above it.
            GameObject& baby = box(scene, "baby", place.transform(), kCentre,
                                   {h.baby_size, h.baby_size}, inside(h.baby));
            addScreenFigure(baby, FigureKind::Baby).setAnimation(0, outfit, true);
            // Created after the baby so that it is drawn in front. The rectangle gives a top left
            // corner, so half the size is added: x 180, y 310, 60 by 40 has its centre at (210,
            // 330), or (10, -30) inside a target centred at (200, 300).
            picture(box(scene, "cover", place.transform(), kCentre, {h.cover.w, h.cover.h},
                        inside({h.cover.x + h.cover.w / 2, h.cover.y + h.cover.h / 2})),
                    coverSprite(all[i], static_cast<int>(r)), palette::white);
            place.setActive(false);
        }
        map.setActive(false);
    }
}

// The bar over the top of a map: the way back, the rank markers, the baby looked for and the
// finder tool with its count.
void buildBar(Scene& scene, GameObject& ingame, Minigame& game) {
    GameObject& bar = box(scene, "bar", ingame.transform(), kTop, {540, 104}, {0, -52});
    picture(bar, "", kBar, true);
    Transform& t = bar.transform();
    game.btn_back = &iconButton(scene, "btn_back", t, {0, 0.5f}, 64, {48, 0}, palette::blue,
                                "mg_back", on(game, &Minigame::onClickBackInGame));
    GameObject& ranks = box(scene, "list_level", t, kCentre, {150, 44}, {-70, 14});
    game.list_level = &ranks;
    for (int r = 0; r < Minigame::kRanks; ++r) {
        GameObject& marker = box(scene, ("rank_" + std::to_string(r)).c_str(), ranks.transform(),
                                 kCentre, {40, 40}, {-48.0f + 48.0f * static_cast<float>(r), 0});
        picture(marker, "round", palette::white);
        label(fill(scene, "number", marker.transform()), std::to_string(r + 1), 24, palette::ink);
    }
    label(box(scene, "caption", t, kCentre, {220, 30}, {-70, -28}), "Find me!", 24);
    GameObject& looked_for = box(scene, "portrait", t, kCentre, {84, 84}, {90, 0});
    picture(looked_for, "round", Color::rgb(255, 236, 200));
    // No outfit is chosen here, unlike for the babies in the list, because one bar serves all
    // maps; the stored pointer lets Minigame set it.
    game.ske_baby_end = &addScreenFigure(
        box(scene, "ske_baby_end", looked_for.transform(), kCentre, {76, 76}), FigureKind::Baby);
    GameObject& tool = iconButton(scene, "btn_tool", t, {1, 0.5f}, 70, {-52, 0}, palette::orange,
                                  "mg_magnifier", on(game, &Minigame::onTouchToolFind));
    GameObject& badge = box(scene, "notice_tool", tool.transform(), kTopRight, {34, 34}, {-4, -4});
    picture(badge, "round", palette::pink);
    game.notice_tool = &badge;
    game.lb_tool = &label(fill(scene, "lb_tool", badge.transform()), "0", 22);
    badge.setActive(false);
}

// An overload beside the level's buildWinPanel: the GameObject and Minigame arguments pick this
// one. Its full-size cover has to be built last to lie over the map and the bar.
void buildWinPanel(Scene& scene, GameObject& ingame, Minigame& game) {
    GameObject& win = fill(scene, "winUI", ingame.transform());
    picture(win, "", palette::dim, true);
    game.winUI = &win;
    GameObject& card = box(scene, "card", win.transform(), kCentre, {440, 380}, {0, 200});
    picture(card, "panel", palette::white);
    Transform& t = card.transform();
    label(box(scene, "title", t, kTop, {400, 60}, {0, -56}), "YOU FOUND ME!", 44, palette::ink);
    GameObject& earned = box(scene, "earned", t, kTop, {200, 56}, {0, -130});
    picture(box(scene, "coin", earned.transform(), {0, 0.5f}, {48, 48}, {40, 0}), "coin",
            palette::white);
    // Both amounts become text once, while building: a base of 50 reads +50 here and +150 on the
    // button below. A later change of coin_win_each_lvl does not reach these labels.
    label(box(scene, "lb_earn", earned.transform(), kCentre, {120, 50}, {30, 0}),
          "+" + std::to_string(game.coin_win_each_lvl), 40, palette::ink);
    GameObject& more =
        captionButton(scene, "btn_more_coin", t, kBottom, {340, 80}, {0, 150}, palette::green,
                      "      +" + std::to_string(game.coin_win_each_lvl * 3),
                      on(game, &Minigame::onTouchClickMoreCoin));
    picture(box(scene, "ad", more.transform(), {0, 0.5f}, {56, 56}, {80, 2}), "ad", palette::white);
    captionButton(scene, "btn_back_win", t, kBottom, {240, 64}, {0, 56}, palette::blue, "BACK",
                  on(game, &Minigame::onClickBackInGame));
    win.setActive(false);
}

}  // namespace

GameObject& buildMinigame(Scene& scene, Transform& canvas, platform::UiSystem& system,
                          GameObject& game_screen, GameObject& lobby) {
    addMinigameSprites(system.sprites());
    addGuideLook(system.looks());
    GameObject& root = fill(scene, "UI_minigame", canvas);
    root.setActive(false);
    auto& game = root.addComponent<Minigame>();
    // Must be set before buildList, which hands sf_item to every item button.
    game.sf_item = "mg_item";
    game.sf_item_can = "mg_item_done";
    game.NewModeMini = &root;
    game.EndGame = &game_screen;
    game.lobby = &lobby;
    // The lobby's minigame button opens this screen.
    if (auto* entry = lobby.getComponent<Lobby>()) {
        entry->NewModeMini = &root;
        entry->EndGame = &game_screen;
    }
    buildList(scene, root, game);

    // Active but parked 3000 units to the right, so the list starts uncovered; a map comes into
    // view only once this object is moved back.
    GameObject& ingame = box(scene, "ingame", root.transform(), kCentre, kMapSize, {3000, 0});
    picture(ingame, "mg_ingame_bg", kIngameBackdrop, true);
    game.ingame = &ingame;
    label(box(scene, "hint", ingame.transform(), kCentre, {480, 60}, {0, 190}),
          "Where is the baby hiding?", 34, palette::ink);
    buildMaps(scene, ingame, game);
    buildBar(scene, ingame, game);
    game.ske = &addGuide(box(scene, "ske", ingame.transform(), kCentre, {kGuideSide, kGuideSide}));
    game.ske2 =
        &addGuide(box(scene, "ske2", ingame.transform(), kCentre, {kWaitingSide, kWaitingSide}));
    game.ske2->gameObject().setActive(false);
    // The win card spans 10 to 390 above the centre and this baby 145 to 315 below it, so the two
    // do not overlap.
    game.ske_baby_win = &addScreenFigure(
        box(scene, "ske_baby_win", ingame.transform(), kCentre, {170, 170}, {130, -230}),
        FigureKind::Baby);
    game.ske_baby_win->gameObject().setActive(false);
    buildWinPanel(scene, ingame, game);
    return root;
}

}  // namespace game::scene
