/*
 * Runs the baby search from the map list to the win panel, with progress kept as the number of
 * ranks cleared per map. Tapping a map button fixes the map and rank, slides the map screen in and
 * starts a chain of tweens that ends by revealing the map and turning `searching_` on. A find
 * turns it off again, stores the new rank, pays the coins and plays the celebration, after which a
 * routine opens the win panel. Going back slides the screen out to the place where onEnable parks
 * it.
 */
#include "screens/minigame.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/item_codes.h"
#include "core/minigame_progress.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/render/graphic.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/control_ui.h"
#include "screens/sound_manager.h"
#include "services/advertisements.h"

namespace game {

namespace {

constexpr float kOffScreenX = 3000;
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kYellow{1, 1, 0, 1};

// An index that matches no child hides them all; hideChildren relies on this by passing -1.
void showOnly(GameObject& parent, int shown) {
    for (int i = 0; i < parent.transform().childCount(); ++i)
        parent.transform().child(i)->gameObject().setActive(i == shown);
}

void hideChildren(GameObject& parent) {
    showOnly(parent, -1);
}

// Gives null for a null parent or an index out of range, so lookups can be nested and a missing
// child passed straight on to tintImage.
GameObject* childOf(GameObject* parent, int i) {
    if (!parent || i < 0 || i >= parent->transform().childCount()) return nullptr;
    return &parent->transform().child(i)->gameObject();
}

void tintImage(GameObject* object, platform::Color color) {
    if (!object) return;
    if (auto* image = object->getComponent<platform::Image>()) image->color = color;
}

// Returns the animation's end time, or 0 when there is no skeleton or no track entry, so a delay
// worked out from it shrinks to nothing.
float playLooping(platform::SkeletonAnimation* skeleton, const std::string& name) {
    if (!skeleton) return 0;
    const platform::TrackEntry* entry = skeleton->setAnimation(0, name, true);
    return entry ? entry->animation_end : 0;
}

void setLocalY(GameObject& object, float y) {
    Vec3 p = object.transform().localPosition();
    object.transform().setLocalPosition({p.x, y, p.z});
}

}  // namespace

Minigame::~Minigame() {
    if (Instants == this) Instants = nullptr;
}

void Minigame::awake() {
    Instants = this;
    readProgress();
}

// A negative count is only read as 0 here; the store keeps its value until saveTools next writes.
std::int32_t Minigame::storedTools() const {
    std::int32_t tools = engine().store().getInt(keys::tool_find, 0);
    if (tools >= 0) return tools;
    platform::log::warning("minigame: stored finder tools " + std::to_string(tools) +
                           " is below 0, read as 0");
    return 0;
}

void Minigame::readProgress() {
    platform::KeyValueStore& store = engine().store();
    Count_Tool = storedTools();
    const std::string stored =
        store.getString(keys::minigame_complete, keys::minigame_complete_absent);
    MinigameProgressRead read =
        readMinigameProgress(stored, static_cast<int>(check_item_have.size()), kRanks);
    for (const std::string& problem : read.problems)
        platform::log::warning("minigame: stored progress \"" + platform::log::excerpt(stored, 60) +
                               "\" " + problem);
    check_lvl_complete = std::move(read.maps);
}

// Puts the screen back to its list state however it was left: win panel hidden, map screen parked
// to the side, no search running.
void Minigame::onEnable() {
    if (ske_baby_win) ske_baby_win->gameObject().setActive(false);
    if (winUI) winUI->setActive(false);
    if (btn_back) btn_back->setActive(true);
    if (list_item_lobby) list_item_lobby->setActive(true);
    if (ingame) {
        Vec3 p = ingame->transform().localPosition();
        ingame->transform().setLocalPosition({kOffScreenX, p.y, p.z});
    }
    searching_ = false;
    lvl_join = 0;
    lvl_ingame = 0;
    ResetItemInList();
}

void Minigame::update() {
    if (!notice_tool) return;
    notice_tool->setActive(Count_Tool > 0);
    // The number is written only above 0, since at 0 the badge holding it has just been hidden.
    if (Count_Tool > 0 && lb_tool) lb_tool->text = std::to_string(Count_Tool);
}

void Minigame::OpenMinigame() {
    if (NewModeMini) NewModeMini->setActive(true);
    if (EndGame) EndGame->setActive(false);
    if (lobby) lobby->setActive(false);
}

void Minigame::CloseMinigame() {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
    // Left from the win panel (the back key): its medium rectangle goes with it, as with
    // the panel's own BACK, or it would stay up over the lobby and take its touches.
    if (winUI && winUI->activeSelf()) onClickBackInGame();
    if (lobby) lobby->setActive(true);
    if (EndGame) EndGame->setActive(true);
    if (NewModeMini) NewModeMini->setActive(false);
}

// Shows the cleared maps and the first uncleared one, then stops, so later maps stay hidden. With
// progress {3, 1, 0}, map 0 gets the cleared look without stars, map 1 the open look with one
// yellow and two white stars, and map 2 is not shown.
void Minigame::ResetItemInList() {
    if (!list_item_lobby) return;
    hideChildren(*list_item_lobby);
    for (size_t i = 0; i < check_lvl_complete.size(); ++i) {
        GameObject* item = childOf(list_item_lobby, static_cast<int>(i));
        if (!item) return;
        const int a = check_lvl_complete[i];
        item->setActive(true);
        auto* image = item->getComponent<platform::Image>();
        // The stars are the button's last child; a button without children asks for index -1 and
        // gets null.
        GameObject* stars = childOf(item, item->transform().childCount() - 1);
        if (a >= kRanks) {
            if (image) image->sprite = sf_item_can;
            if (stars) stars->setActive(false);
            continue;
        }
        if (image) image->sprite = sf_item;
        if (stars) {
            stars->setActive(true);
            for (int s = 0; s < kRanks; ++s) tintImage(childOf(stars, s), s < a ? kYellow : kWhite);
        }
        return;
    }
}

bool Minigame::ownsOutfit(int id) const {
    Control_level* level = Control_level::Instance;
    if (!level) return false;
    // Half unlocked (one of the shop's two advertisements watched) is not owned yet.
    return itemLevel(level->listMyCar, id) >= kOwnedLevel;
}

// The slide's callback also indexes `baby_in_each_map` by this id, unchecked, so that list must
// cover the same maps as `check_item_have`.
void Minigame::onTouchItemLobby(int id) {
    if (id < 0 || id >= static_cast<int>(check_lvl_complete.size()) ||
        static_cast<size_t>(id) >= check_item_have.size())
        return;
    // A fully cleared map does not open again, which also keeps the rank of a started search
    // within 0 to 2.
    if (check_lvl_complete[static_cast<size_t>(id)] > kRanks - 1) return;
    // A second tap while the map slides in or out would run its intro twice over.
    if (ingame && engine().tweens().isTweening(*ingame)) return;
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
    if (!ownsOutfit(check_item_have[static_cast<size_t>(id)])) {
        if (Control_UI* ui = Control_UI::Instance) ui->OpenSkin(true);
        return;
    }
    lvl_join = id;
    // The count of cleared ranks is also the index of the next one: with 1 cleared, the search is
    // for rank 1, the second hiding place.
    lvl_ingame = check_lvl_complete[static_cast<size_t>(id)];
    // Back from a win the way out is hidden; a new search needs it again.
    if (btn_back) btn_back->setActive(true);
    if (!ingame) return;
    engine()
        .tweens()
        .localMove(ingame->transform(), {0, ingame->transform().localPosition().y, 0}, 0.5f)
        .setEase(platform::Ease::OutSine)
        .onComplete([this, id] {
            // The map covers the list now: drawing its buttons' pictures under it would only
            // cost frame time.
            if (list_item_lobby) list_item_lobby->setActive(false);
            if (ske_baby_win) ske_baby_win->gameObject().setActive(false);
            engine().tweens().shakePosition(ingame->transform(), 0.2f, {1, 1, 1}, 10, 90, true);
            animationStart();
            if (GameController* gc = GameController::Instants)
                gc->LogAnalyticsEventLevel(
                    "start_find_level_" + std::to_string(id) + "_rank_" +
                    std::to_string(check_lvl_complete[static_cast<size_t>(id)]));
            // Animation names count from 1: map 0 holds 12, so its baby plays "13". The win baby
            // is prepared here while hidden, and animationWin then only has to activate it.
            const std::string baby = std::to_string(baby_in_each_map[static_cast<size_t>(id)] + 1);
            playLooping(ske_baby_end, baby);
            playLooping(ske_baby_win, baby);
        });
}

float Minigame::screenHeight() const {
    auto* rect = ingame ? ingame->getComponent<platform::RectTransform>() : nullptr;
    return rect ? rect->size.y : 0;
}

// Needs both skeletons: the map is revealed, and the search opened, from the completion of the
// guide's last tween.
void Minigame::animationStart() {
    if (!ske || !ske2) return;
    GameObject& guide = ske->gameObject();
    GameObject& waiting = ske2->gameObject();
    setLocalY(guide, 0);
    guide.transform().setLocalScale({1, 1, 1});
    // With a height of 1920 this is -960 + 100 = -860. Both guides use it, so the waiting one
    // appears at the local y where the first one stops.
    const float rest = -0.5f * screenHeight() + 100;
    setLocalY(waiting, rest);
    guide.setActive(true);
    waiting.setActive(false);
    const float e = playLooping(ske, "1");
    platform::TweenService& tweens = engine().tweens();
    // The looping intro plays one and a half times before the guide moves: a 2 s animation gives a
    // start at 3 s and an end at 4 s. The move and the shrink run side by side, and only the
    // shrink carries the completion, so the handover happens once.
    tweens.localMoveY(guide.transform(), rest, 1).setDelay(1.5f * e);
    tweens.scale(guide.transform(), {0.8f, 0.8f, 0.8f}, 1).setDelay(1.5f * e).onComplete([this] {
        ske->gameObject().setActive(false);
        ske2->gameObject().setActive(true);
        const float d = playLooping(ske2, "animation");
        CheckShowContentMiniGame();
        CheckShowNoticeLevel();
        engine().tweens().scale(ske2->transform(), {0.8f, 0.8f, 0.8f}, d);
    });
}

void Minigame::CheckShowContentMiniGame() {
    GameObject* map = childOf(list_item_ingame, lvl_join);
    if (!map) return;
    // The baby fades in with its picture: shown at once it would stand out on the empty
    // screen for the second the picture takes.
    CheckShowBabyInMap(*map);
    CheckShowNoticeLevel();
    map->setActive(true);
    for (platform::Graphic* g : map->getComponentsInChildren<platform::Graphic>()) {
        g->color.a = 0;
        engine().tweens().fade(*g, 1, 1);
    }
    // The search opens only if the map has a hiding place for this rank; otherwise taps do nothing
    // and no finder tool can be spent.
    searching_ = childOf(map, lvl_ingame) != nullptr;
}

void Minigame::CheckShowBabyInMap(GameObject& parent) {
    showOnly(parent, lvl_ingame);
}

void Minigame::CheckShowNoticeLevel() {
    for (int r = 0; r < kRanks; ++r)
        tintImage(childOf(list_level, r), r == lvl_ingame ? kYellow : kWhite);
}

void Minigame::onTouchBabyInGame() {
    // One find per rank: a second tap or a tool while the win plays must not clear the next
    // rank unseen, nor count past the last.
    if (!searching_ || lvl_ingame >= kRanks) return;
    // Cleared before anything else, so the find cannot be repeated while the rest of it runs.
    searching_ = false;
    if (btn_back) btn_back->setActive(false);
    if (GameController* gc = GameController::Instants)
        gc->LogAnalyticsEventLevel("start_find_level_" + std::to_string(lvl_join) + "_rank_" +
                                   std::to_string(lvl_ingame));
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundBabyLaugh();
    lvl_ingame += 1;
    // Stores a count, not an index: finding rank 1 raises `lvl_ingame` to 2, meaning two ranks
    // cleared.
    check_lvl_complete[static_cast<size_t>(lvl_join)] = lvl_ingame;
    if (GameObject* map = childOf(list_item_ingame, lvl_join)) hideChildren(*map);
    // Saved before the celebration starts, so leaving in the middle of it keeps the rank.
    saveCompleteMap();
    animationWin();
    // Redrawn now, so the list is already right when the player goes back; after a third find, the
    // next map's button appears.
    ResetItemInList();
}

void Minigame::onTouchMissInGame() {
    if (!searching_) return;
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundReject();
    GameObject* map = childOf(list_item_ingame, lvl_join);
    // A tap during a running shake only plays the sound, so shakes do not pile up.
    if (map && !engine().tweens().isTweening(*map))
        engine().tweens().shakePosition(map->transform(), 0.25f, {6, 0, 0}, 20, 0, true);
}

void Minigame::onTouchToolFind() {
    // Tests `searching_` before the count drops, because onTouchBabyInGame would ignore the call
    // and the tool would be lost.
    if (Count_Tool <= 0 || !searching_) return;
    Count_Tool -= 1;
    saveTools();
    onTouchBabyInGame();
}

void Minigame::addFinderTool() {
    // The minigame reads its store when first shown; until then the store holds the count.
    Count_Tool = std::max(Count_Tool, storedTools());
    // At the largest value the count stays put, as one more would overflow a signed integer.
    if (Count_Tool < std::numeric_limits<std::int32_t>::max()) Count_Tool += 1;
    saveTools();
}

void Minigame::saveTools() {
    engine().store().setInt(keys::tool_find, Count_Tool);
}

void Minigame::saveCompleteMap() {
    engine().store().setString(keys::minigame_complete, writeMinigameProgress(check_lvl_complete));
}

void Minigame::animationWin() {
    // Paid before any tween or wait, so the coins do not depend on the animation finishing.
    if (Control_level* level = Control_level::Instance) level->updateCoin(coin_win_each_lvl);
    // Without the guides there is nothing to animate, but the win panel must still come.
    if (!ske || !ske2) {
        startRoutine(WaitShowWinUI());
        return;
    }
    const float s = screenHeight();
    // The celebrating guide is parked 500 lower than half the screen height, the depth the waiting
    // guide sinks to, and then rises. With a height of 1920 it goes from -1460 up to -760.
    setLocalY(ske->gameObject(), -0.5f * s - 500);
    engine().tweens().localMoveY(ske2->transform(), -0.5f * s - 500, 1).onComplete([this, s] {
        playLooping(ske, "2");
        ske->gameObject().setActive(true);
        if (ske_baby_win) ske_baby_win->gameObject().setActive(true);
        engine().tweens().localMoveY(ske->transform(), -0.5f * s + 200, 1);
        startRoutine(WaitShowWinUI());
    });
}

Routine Minigame::WaitShowWinUI() {
    // Counted from the moment the guide starts to rise, so the panel comes about 4 s after the
    // find, or 3 s when there are no guides.
    co_await WaitSeconds(3);
    if (winUI) winUI->setActive(true);
    Advertisements* ads = Advertisements::Instance();
    if (!ads) co_return;
    ads->ShowInterstitialAd();
    ads->ShowMrec();
    // The banner gives way to the medium rectangle; onClickBackInGame swaps them back.
    if (ads->bannerView) ads->hideBannerAd();
}

void Minigame::onTouchClickMoreCoin() {
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    // Marks what the reward is for before the advertisement is shown. No coins are paid here;
    // onSuccessMoreCoin does that.
    ads->TYPE_REWARD = ads->TYPE_REWARD_MORECOIN_MINIGAME;
    ads->ShowRewardedAd();
}

void Minigame::onSuccessMoreCoin() {
    // Comes on top of what animationWin already paid: with 50 per rank, 150 more makes 200 for
    // this find.
    if (Control_level* level = Control_level::Instance) level->updateCoin(coin_win_each_lvl * 3);
    onClickBackInGame();
}

// Also the way out for CloseMinigame and onSuccessMoreCoin, so whatever the win panel brings up
// has to be taken down here.
void Minigame::onClickBackInGame() {
    searching_ = false;
    if (winUI) winUI->setActive(false);
    if (Advertisements* ads = Advertisements::Instance()) {
        if (ads->mRecView) ads->hideMrec();
        ads->ShowBanner();
    }
    if (list_item_lobby) list_item_lobby->setActive(true);
    if (ingame)
        engine()
            .tweens()
            .localMove(ingame->transform(), {kOffScreenX, ingame->transform().localPosition().y, 0},
                       0.5f)
            .setEase(platform::Ease::OutSine);
    // CheckShowContentMiniGame activates its own map without hiding the others, so a map left
    // active here would still show beside the next one.
    if (list_item_ingame) hideChildren(*list_item_ingame);
}

}  // namespace game
