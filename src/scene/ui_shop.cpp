/*
 * Builds the shop popup: a dim cover carrying Control_shop, and on it a card with two tabs, a
 * scrolling page of tiles for each, and the coin buttons. The tiles, tabs and buttons only call
 * into Control_shop, which finds what it has to change through the pointers and lists filled in
 * here; Control_UI gets the cover, the balance and the cost label. The sprite names on
 * Control_shop must be set before the tabs and pages are built, because their builders read them.
 * The popup for missing coins is added last so that it covers the card.
 */
#include <string>

#include "core/item_codes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/scroll_view.h"
#include "scene/item_pictures.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/control_shop.h"
#include "screens/control_ui.h"
#include "screens/item_picture.h"
#include "screens/labels.h"
#include "screens/level_locks.h"
#include "screens/themed_pairs.h"

namespace game::scene {

using namespace ui;

namespace {

using platform::Color;

constexpr Vec2 kCard{510, 840};
constexpr float kCardRaise = 40;  // clear of a banner at the bottom
constexpr Vec2 kTile{150, 170};
constexpr float kGap = 10;
constexpr int kColumns = 3;
// Three columns of 150 and two gaps of 10 make 470, which leaves 20 on each side of the 510 wide
// card.
constexpr Vec2 kGrid{kColumns * kTile.x + (kColumns - 1) * kGap, 540};
constexpr Color kTileColor = Color::rgb(236, 240, 248);
constexpr Color kCoverColor = Color::rgb(190, 198, 214);
constexpr Color kBadgeColor = Color::rgb(236, 64, 80);

// The level index from which an item can be touched. The first items, the ones the random
// unlock draws, and the themed families are open from the start; the others open one
// every four levels, so a player keeps finding something new.
int levelOpen(ItemKind kind, int id) {
    int first_locked =
        kind == ItemKind::Outfit ? Control_shop::kRandomOutfits : Control_shop::kRandomHouses;
    bool themed = kind == ItemKind::Outfit ? themedPairOfOutfit(id).has_value()
                                           : themedPairOfHouse(id).has_value();
    // Zero means open from the start, and shopItem then builds no lock at all.
    if (id < first_locked || themed) return 0;
    // The rank counts from 1 at the first locked id. If that id were 6, outfit 13 would have rank
    // 8 and open at 32; outfit 17 would have rank 12, less 3 for the ids skipped between them, and
    // open at 36. Houses get no such shift.
    int rank = id - first_locked + 1;
    // Outfits after the themed ones follow on from outfit 13.
    if (kind == ItemKind::Outfit && id > 16) rank -= 3;
    return 4 * rank;
}

// The default also takes any family without a case of its own, so a new family needs a case both
// here and in the switch in shopItem.
const char* familyCaption(TYPE_ITEM_SPECIAL family) {
    switch (family) {
        case TYPE_ITEM_SPECIAL::Halloween:
            return "HALLOWEEN";
        case TYPE_ITEM_SPECIAL::Noel:
            return "NOEL";
        default:
            return "NEW YEAR";
    }
}

// Raised by 12 to leave room for the count: the picture ends 47 below the tile's centre and the
// count label starts 50 below it.
void itemPicture(Scene& scene, GameObject& tile, ItemKind kind, int id) {
    GameObject& widget = box(scene, "icon", tile.transform(), kCentre, {118, 118}, {0, 12});
    addItemPicture(widget).show(kind, id);
}

// One shop item: its background (the button), the advertisement cover as first child,
// the picture, its "n/2" count, the themed marker and the level lock on top.
GameObject& shopItem(Scene& scene, Transform& content, Control_shop& shop, ItemKind kind, int id) {
    int row = id / kColumns, column = id % kColumns;
    // Positions are tile centres measured from the content's top left corner, y up. Item 4 is in
    // row 1, column 1, so x is 75 + 160 = 235 and y is -85 - 180 = -265.
    Vec2 at{kTile.x / 2 + static_cast<float>(column) * (kTile.x + kGap),
            -kTile.y / 2 - static_cast<float>(row) * (kTile.y + kGap)};
    GameObject& tile =
        box(scene, ("item_" + std::to_string(id)).c_str(), content, kTopLeft, kTile, at);
    button(tile, shop.sf_item, kTileColor, [&shop, kind, id] {
        if (kind == ItemKind::Outfit)
            shop.ChoseIdCar(id);
        else
            shop.ChoseIdHouse(id);
    });
    // Has to come before the picture and the count, which are drawn over it.
    GameObject& cover = fill(scene, "ad_cover", tile.transform(), 6);
    picture(cover, "shop_tile", kCoverColor);
    picture(box(scene, "ad", cover.transform(), kTopRight, {40, 40}, {-24, -22}), "ad",
            palette::white);
    itemPicture(scene, tile, kind, id);
    label(box(scene, "txt_count", tile.transform(), kBottom, {120, 30}, {0, 20}), "0/2", 24,
          palette::ink);

    auto pair = kind == ItemKind::Outfit ? themedPairOfOutfit(id) : themedPairOfHouse(id);
    // Every tile gets this component, including those open from the start; for these, dark and
    // txt_lvl_lock are not set.
    auto& lock = tile.addComponent<NoticeOpenWithLvl>();
    lock.id_item = id;
    lock.level_open = levelOpen(kind, id);
    lock.type_item = pair ? pair->family : TYPE_ITEM_SPECIAL::Nomal;
    if (pair) {
        GameObject& marker = box(scene, "marker", tile.transform(), kTop, {140, 30}, {0, -16});
        picture(marker, "pill", kBadgeColor);
        label(fill(scene, "caption", marker.transform()), familyCaption(pair->family), 20);
        marker.setActive(false);
        // The slot is the Control_shop field for this kind and family, for example item_house_noel
        // for a Noel house. The default branch ensures it is set before it is written through.
        // Each field holds one marker, so a second item of the same kind and family would replace
        // the first.
        GameObject** slot = nullptr;
        bool outfit = kind == ItemKind::Outfit;
        switch (pair->family) {
            case TYPE_ITEM_SPECIAL::Halloween:
                slot = outfit ? &shop.item_halloween : &shop.item_house_halloween;
                break;
            case TYPE_ITEM_SPECIAL::Noel:
                slot = outfit ? &shop.item_noel : &shop.item_house_noel;
                break;
            default:
                slot = outfit ? &shop.item_newyear : &shop.item_house_newyear;
                break;
        }
        *slot = &marker;
    }
    // Created last, so it darkens the picture, the count and the themed marker alike.
    if (lock.level_open > 0) {
        GameObject& dark = fill(scene, "dark", tile.transform());
        picture(dark, "shop_tile", Color::rgb(40, 36, 52, 0.82f));
        picture(box(scene, "lock", dark.transform(), kCentre, {52, 52}, {0, 34}), "lock",
                palette::white);
        lock.txt_lvl_lock =
            &label(box(scene, "txt_lvl_lock", dark.transform(), kCentre, {140, 70}, {0, -26}),
                   unlockLabel(lock.level_open), 24);
        lock.dark = &dark;
    }
    return tile;
}

// A tab page: a scroll view over a grid holding every item of one kind.
GameObject& page(Scene& scene, const char* name, Transform& card, Control_shop& shop, ItemKind kind,
                 std::vector<GameObject*>& items) {
    // The page runs from 150 to 690 below the card's top. The last 150 of the 840 high card stay
    // free for the two buttons at the bottom.
    GameObject& root = box(scene, name, card, kTop, kGrid, {0, -150 - kGrid.y / 2});
    GameObject& view = fill(scene, "scroll", root.transform());
    auto& scroll = view.addComponent<platform::ScrollView>();
    picture(view, "", Color::rgb(0, 0, 0, 0), true);
    int count = itemCount(kind);
    // Rounds up so that a partly filled row still counts: 10 items give 4 rows, and 4 * 180 - 10
    // makes the content 710 high. Centring it half its height down lines its top up with the
    // view's.
    int rows = (count + kColumns - 1) / kColumns;
    float height = static_cast<float>(rows) * (kTile.y + kGap) - kGap;
    GameObject& content =
        box(scene, "content", view.transform(), kTop, {kGrid.x, height}, {0, -height / 2});
    scroll.content = &content;
    // Tiles are appended in id order, so an item's place in the list is its id as long as the list
    // starts empty.
    for (int id = 0; id < count; ++id)
        items.push_back(&shopItem(scene, content.transform(), shop, kind, id));
    return root;
}

// The caption exists twice, white for the chosen state and dark for the other, with exactly one of
// them active. Switching tabs therefore means toggling these two children as well as changing the
// button's sprite.
GameObject& tabButton(Scene& scene, const char* name, Transform& card, float x, const char* caption,
                      Control_shop& shop, int tab, bool chosen) {
    GameObject& b = box(scene, name, card, kTop, {230, 64}, {x, -110});
    button(b, chosen ? shop.sf_btn : shop.sf_btn_s, palette::white,
           [&shop, tab] { shop.onTouchTitle(tab); });
    GameObject& on = fill(scene, "chosen", b.transform());
    label(on, caption, 30, palette::white);
    GameObject& off = fill(scene, "other", b.transform());
    label(off, caption, 30, palette::ink);
    on.setActive(chosen);
    off.setActive(!chosen);
    return b;
}

GameObject& badge(Scene& scene, GameObject& tab) {
    // Inside the tab's round end, clear of the close button above it.
    GameObject& dot = box(scene, "badge", tab.transform(), {1, 0.5f}, {30, 30}, {-30, 0});
    picture(dot, "round", kBadgeColor);
    label(fill(scene, "mark", dot.transform()), "!", 22);
    return dot;
}

// Shown when a random unlock cannot be paid; the medium rectangle advertisement comes up
// under it, in the space the card leaves at the bottom.
GameObject& notEnoughCoins(Scene& scene, Transform& cover, Control_shop& shop) {
    // Hangs from the cover, not the shop's card, so its dim layer spans the whole popup. The small
    // card sits from 10 to 330 above the centre, which keeps the lower half free.
    GameObject& panel = fill(scene, "popup_not_enough_coin", cover);
    picture(panel, "", palette::dim, true);
    GameObject& card = box(scene, "card", panel.transform(), kCentre, {440, 320}, {0, 170});
    picture(card, "panel", palette::white);
    label(box(scene, "title", card.transform(), kTop, {400, 50}, {0, -50}), "NOT ENOUGH COINS", 36,
          palette::ink);
    label(box(scene, "text", card.transform(), kTop, {400, 40}, {0, -100}),
          "Watch an ad for 100 coins", 26, palette::ink);
    GameObject& more =
        captionButton(scene, "btn_more_coin", card.transform(), kCentre, {260, 76}, {0, -20},
                      palette::green, "+100", [&shop] { shop.ReceiveMoreCoin(); });
    picture(box(scene, "ad", more.transform(), {0, 0.5f}, {40, 40}, {40, 0}), "ad", palette::white);
    GameObject& close = box(scene, "btn_close", card.transform(), kBottom, {220, 54}, {0, 44});
    button(close, "pill", palette::grey.withAlpha(0.25f), [&shop] { shop.CloseNotEnoughCoin(); });
    label(fill(scene, "caption", close.transform()), "No thanks", 26, palette::ink);
    panel.setActive(false);
    return panel;
}

}  // namespace

GameObject& buildShop(Scene& scene, Transform& canvas, Control_UI& ui) {
    GameObject& cover = fill(scene, "popup_Skin", canvas);
    picture(cover, "", palette::dim, true);
    auto& shop = cover.addComponent<Control_shop>();
    // These names are read while the tabs and tiles are built below, so they cannot be set later.
    shop.sf_btn = "shop_tab";
    shop.sf_btn_s = "shop_tab_off";
    shop.sf_item = "shop_tile";
    shop.sf_item_select = "shop_tile_chosen";
    ui.popup_Skin = &cover;

    GameObject& card = box(scene, "card", cover.transform(), kCentre, kCard, {0, kCardRaise});
    picture(card, "panel", palette::white);
    Transform& c = card.transform();
    label(box(scene, "title", c, kTop, {240, 56}, {0, -44}), "SHOP", 44, palette::ink);
    GameObject& money = box(scene, "money", c, kTopLeft, {150, 50}, {100, -44});
    picture(box(scene, "coin", money.transform(), {0, 0.5f}, {40, 40}, {22, 0}), "coin",
            palette::white);
    GameObject& balance =
        box(scene, "txt_cur_coin_shop", money.transform(), kCentre, {100, 50}, {22, 0});
    ui.txt_cur_coin_shop = &label(balance, "0", 30, palette::ink);
    ui.txt_cur_coin_shop->shrink_to_fit = true;
    // The component and Control_UI hold the same label, so a change through either shows in the
    // one balance text.
    balance.addComponent<ShowMoneyText>().lb_money = ui.txt_cur_coin_shop;
    iconButton(scene, "btn_close", c, kTopRight, 56, {-40, -40}, palette::pink, "close", [&ui] {
        ui.setOpenTab(false);
        ui.OpenSkin(false);
    });

    GameObject& baby_tab = tabButton(scene, "btn_baby", c, -122, "OUTFITS", shop, 0, true);
    GameObject& house_tab = tabButton(scene, "btn_house", c, 122, "HOUSES", shop, 1, false);
    shop.btn_baby = baby_tab.getComponent<platform::Image>();
    shop.btn_house = house_tab.getComponent<platform::Image>();
    shop.notice_btn_baby = &badge(scene, baby_tab);
    shop.notice_btn_baby->setActive(false);  // the outfits are what the shop opens on
    // This badge is left visible, since the houses are the page not shown at first.
    shop.notice_btn_house = &badge(scene, house_tab);

    // Both pages take the same place on the card, so only one may be active at a time; the outfits
    // start in front.
    shop.Ob_baby = &page(scene, "Ob_baby", c, shop, ItemKind::Outfit, shop.List_ob_baby);
    shop.Ob_house = &page(scene, "Ob_house", c, shop, ItemKind::House, shop.List_ob_house);
    shop.Ob_house->setActive(false);

    shop.btnUnlockRandom = &box(scene, "btnUnlockRandom", c, kBottom, {230, 96}, {-122, 84});
    button(*shop.btnUnlockRandom, "button", palette::orange, [&shop] { shop.UnlockCarRandom(); });
    Transform& random = shop.btnUnlockRandom->transform();
    label(box(scene, "caption", random, kTop, {230, 40}, {0, -28}), "RANDOM", 30);
    picture(box(scene, "coin", random, kBottom, {32, 32}, {-50, 30}), "coin", palette::white);
    // The cost label is shared with Control_UI, and "500" is only its text until one of the two
    // writes to it.
    shop.txt_cost = &label(box(scene, "txt_cost", random, kBottom, {110, 36}, {14, 30}), "500", 28);
    ui.txt_cost = shop.txt_cost;

    // Calls the same method as the button in the popup for missing coins, so both offers follow
    // one path.
    shop.Btn_MoreCoin = &captionButton(scene, "Btn_MoreCoin", c, kBottom, {230, 96}, {122, 84},
                                       palette::green, "+100", [&shop] { shop.ReceiveMoreCoin(); });
    picture(box(scene, "ad", shop.Btn_MoreCoin->transform(), {0, 0.5f}, {40, 40}, {40, 0}), "ad",
            palette::white);

    shop.popup_not_enough_coin = &notEnoughCoins(scene, cover.transform(), shop);
    cover.setActive(false);
    return cover;
}

}  // namespace game::scene
