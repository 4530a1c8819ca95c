#include <string>

#include "level/game_controller.h"
#include "obstacles/auto_scale.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "scene/figures.h"
#include "scene/looks/salon.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/control_spin.h"
#include "screens/control_ui.h"
#include "screens/labels.h"
#include "screens/level_locks.h"
#include "screens/lobby.h"
#include "services/advertisements.h"

namespace game::scene {

using namespace ui;

namespace {

// The second mode opens at this normal-mode level index.
constexpr int kSecondModeOpens = 14;

// The baby's stage, from the screen's centre, and the column of buttons on its right (the
// baby's parent stands on its left).
constexpr Vec2 kBaby{0, 90};
constexpr float kSideX = 188, kSideButton = 80;
// The coin counter, from the top left, below the message card's strip; its coin is where
// the bonus coins fly to.
constexpr Vec2 kCounter{95, -136};
constexpr Vec2 kCounterCoin{kCounter.x - 49, kCounter.y};
constexpr Vec2 kScreen{540, 960};
constexpr Vec2 kShop{-kCounter.x, kCounter.y};

// The salon card and the square the baby sits in on it, from the card's centre.
constexpr Vec2 kSalonCard{460, 600};
constexpr Vec2 kSalonSeat{0, 10};
constexpr float kSalonSeatSide = 290;

Lobby* lobbyNow() {
    return Lobby::Instants;
}

std::function<void()> startMode(int mode) {
    return [mode] {
        if (GameController* gc = GameController::Instants) gc->StartGameMode(mode);
    };
}

// A big mode button: its name on top, the level it starts at below.
GameObject& modeButton(Scene& scene, const char* name, Transform& lobby, Vec2 at,
                       platform::Color color, const char* caption, std::function<void()> onClick) {
    GameObject& b = box(scene, name, lobby, kCentre, {340, 110}, at);
    button(b, "button", color, std::move(onClick));
    label(box(scene, "caption", b.transform(), kCentre, {320, 50}, {0, 16}), caption, 42)
        .shrink_to_fit = true;
    return b;
}

// The cover of a locked mode button: the mode's name, small, over the level it opens at.
OpenWithLevel& lockWith(Scene& scene, GameObject& mode, const char* name, int level_open) {
    auto& lock = mode.addComponent<OpenWithLevel>();
    lock.level_open = level_open;
    GameObject& dark = fill(scene, "dark", mode.transform());
    lock.dark = &dark;
    // Nearly opaque, so the lock reads over the mode's own caption.
    picture(dark, "button", platform::Color::rgb(40, 36, 52, 0.9f));
    picture(box(scene, "lock", dark.transform(), {0, 0.5f}, {56, 56}, {54, 2}), "lock",
            palette::white);
    label(box(scene, "txt_name", dark.transform(), kCentre, {230, 28}, {36, 30}), name, 22,
          palette::white.withAlpha(0.7f));
    lock.txt_lvl_lock =
        &label(box(scene, "txt_lvl_lock", dark.transform(), kCentre, {230, 64}, {36, -12}), "", 26);
    return lock;
}

// A round button beside the baby with its caption under it.
GameObject& sideButton(Scene& scene, const char* name, Transform& lobby, Vec2 at,
                       platform::Color color, const char* icon, const char* caption,
                       std::function<void()> onClick) {
    GameObject& b =
        iconButton(scene, name, lobby, kCentre, kSideButton, at, color, icon, std::move(onClick));
    label(box(scene, "caption", b.transform(), kBottom, {140, 34}, {0, -14}), caption, 26,
          palette::white);
    return b;
}

// The shop, top right across from the coins.
void shopButton(Scene& scene, Transform& lobby) {
    GameObject& shop = box(scene, "Btn_changeskin", lobby, kTopRight, {150, 48}, kShop);
    button(shop, "pill", palette::blue, [] {
        if (Control_UI* ui = Control_UI::Instance) ui->OpenSkin(true);
    });
    picture(box(scene, "icon", shop.transform(), {0, 0.5f}, {36, 36}, {28, 2}), "bag",
            palette::white);
    label(box(scene, "caption", shop.transform(), kCentre, {90, 38}, {20, 0}), "SHOP", 28);
}

// The coin counter, top left as on the level screen.
void coinCounter(Scene& scene, Transform& lobby) {
    GameObject& coins = box(scene, "coin_bar", lobby, kTopLeft, {150, 48}, kCounter);
    picture(coins, "pill", palette::bar);
    picture(box(scene, "coin", coins.transform(), {0, 0.5f}, {38, 38}, {26, 0}), "coin",
            palette::white);
    GameObject& amount = box(scene, "txt_cur_coin", coins.transform(), kCentre, {90, 38}, {20, 0});
    amount.addComponent<ShowMoneyText>().lb_money = &label(amount, "0", 28);
}

// The hair salon over the lobby while a visit lasts: the room, the chair, the baby in the
// lobby baby's outfit and the salon's tools at work on it.
void buildSalon(Scene& scene, Transform& lobby_root, Lobby& lb) {
    GameObject& panel = fill(scene, "pn_minigame", lobby_root);
    picture(panel, "", palette::dim, true);
    GameObject& card = box(scene, "card", panel.transform(), kCentre, kSalonCard, {0, 30});
    picture(card, "salon_room", palette::white);
    Transform& c = card.transform();
    GameObject& sign = box(scene, "sign", c, kTop, {250, 56}, {0, 4});
    picture(sign, "pill", palette::pink);
    label(fill(scene, "caption", sign.transform()), "HAIR SALON", 32);

    const Vec2 seat{kSalonSeatSide, kSalonSeatSide};
    picture(box(scene, "chair", c, kCentre, seat, kSalonSeat), "salon_chair", palette::white);
    lb.baby_salon =
        &addScreenFigure(box(scene, "baby", c, kCentre, seat, kSalonSeat), FigureKind::Baby);
    GameObject& tools = box(scene, "minigame", c, kCentre, seat, kSalonSeat);
    tools.addComponent<platform::SkeletonGraphic>().look = std::string(kSalonLook);
    auto& salon = tools.addComponent<platform::SkeletonAnimation>();
    salon.skeleton_data = &salonSkeleton();
    lb.minigame = &salon;

    label(box(scene, "lb_reward", c, kBottom, {420, 44}, {0, 48}), "A fresh look: +50 coins", 30,
          palette::ink);
    panel.setActive(false);
    lb.pn_minigame = &panel;
}

// The bonus coins' layer, centred on the baby: the coins, and the counter they fly to and
// the amount shown on the way, outside the coins' parent so clearing it spares them.
void buildCoinEffect(Scene& scene, Transform& lobby_root, Lobby& lb) {
    GameObject& layer = box(scene, "effect_coin", lobby_root, kCentre, {0, 0}, kBaby);
    lb.pn_effect_coin = &box(scene, "pn_effect_coin", layer.transform(), kCentre, {0, 0});
    const Vec2 counter =
        Vec2{kCounterCoin.x - kScreen.x / 2, kScreen.y / 2 + kCounterCoin.y} - kBaby;
    lb.endCoin = &box(scene, "endCoin", layer.transform(), kCentre, {0, 0}, counter);
    lb.notice_coin_earn =
        &label(box(scene, "notice_coin_earn", layer.transform(), kCentre, {200, 56}, {0, 100}), "",
               48, palette::white);
    lb.pre_coin_2D = {"coin_2D", [](GameObject& coin) {
                          picture(coin, "coin", palette::white);
                          coin.addComponent<platform::RectTransform>().anchorAt(kCentre, {44, 44});
                      }};
}

}  // namespace

GameObject& buildLobby(Scene& scene, Transform& canvas) {
    GameObject& root = fill(scene, "UI_lobby", canvas);
    picture(root, "", platform::Color::rgb(120, 196, 236), true);
    Lobby& lb = root.addComponent<Lobby>();
    Transform& lobby = root.transform();
    coinCounter(scene, lobby);
    shopButton(scene, lobby);
    label(box(scene, "title", lobby, kTop, {500, 64}, {0, -196}), "TOY TRAILS", 60);
    label(box(scene, "subtitle", lobby, kTop, {500, 34}, {0, -246}), "Draw every car home", 26,
          palette::ink);
    // The baby stands on a pale disc between the title and the buttons, in the chosen
    // outfit: the game controller sets it from the store.
    picture(box(scene, "baby_disc", lobby, kCentre, {190, 190}, kBaby - Vec2{0, 5}), "round",
            platform::Color{1, 1, 1, 0.35f});
    lb.baby_lobby = &addScreenFigure(
        box(scene, "ske_baby_lobby", lobby, kCentre, {220, 220}, kBaby), FigureKind::Baby);
    // A parent stands by the baby in the chosen family's clothes.
    GameObject& parent =
        box(scene, "parent_lobby", lobby, kCentre, {170, 240}, {-178, kBaby.y - 7});
    addParentSkins(parent, addScreenFigure(parent, FigureKind::Parent), true);
    parent.getComponent<platform::SkeletonGraphic>()->units = 0.7f;

    sideButton(scene, "btn_wheel", lobby, {kSideX, kBaby.y + 80}, palette::orange, "wheel", "SPIN",
               [] {
                   if (Control_spin* spin = Control_spin::Instant) spin->OpenSpin();
               });
    GameObject& bonus = sideButton(scene, "btn_ads", lobby, {kSideX, kBaby.y - 30}, palette::pink,
                                   "scissors", "+50", [] {
                                       if (Lobby* l = lobbyNow()) l->viewRewardMinigame();
                                   });
    picture(box(scene, "coin", bonus.transform(), kBottom, {28, 28}, {-44, -14}), "coin",
            palette::white);
    bonus.addComponent<autoScale>().ratio_scale = 1.08f;
    lb.btn_ads = &bonus;

    GameObject& normal =
        modeButton(scene, "btn_normal_mode", lobby, {0, -78}, palette::green, "PLAY", startMode(0));
    normal.addComponent<autoScale>().ratio_scale = 1.06f;
    GameObject& normal_level =
        box(scene, "txt_level", normal.transform(), kCentre, {320, 34}, {0, -26});
    label(normal_level, "Level 1", 28);
    normal_level.addComponent<ShowLevelMode0>();

    GameObject& second = modeButton(scene, "btn_second_mode", lobby, {0, -204}, palette::orange,
                                    "BABY NEEDS", startMode(1));
    lockWith(scene, second, "BABY NEEDS", kSecondModeOpens).txt_lvl_mode =
        &label(box(scene, "txt_lvl_mode", second.transform(), kCentre, {320, 34}, {0, -26}),
               "Level 1", 28);

    GameObject& find =
        modeButton(scene, "btn_minigame", lobby, {0, -330}, palette::blue, "FIND THE BABY", [] {
            if (Lobby* l = lobbyNow()) l->onTouchNewModeGame();
        });
    label(box(scene, "txt_mode", find.transform(), kCentre, {320, 34}, {0, -26}), "Minigame", 28);
    lockWith(scene, find, "FIND THE BABY", Lobby::kMinigameOpens);
    // The minigame's builder hands its screen to the lobby as NewModeMini (and what it hides
    // as EndGame); a lobby without one says the minigame is coming.

    // The player's say on personalised advertisements: bottom left, above the banner and
    // clear of the message card at the top.
    iconButton(scene, "btn_privacy", lobby, {0, 0}, 56, {48, 150}, palette::blue, "privacy", [] {
        if (Advertisements* ads = Advertisements::Instance()) ads->LoadConsentScene();
    });

    buildSalon(scene, lobby, lb);
    buildCoinEffect(scene, lobby, lb);
    return root;
}

}  // namespace game::scene
