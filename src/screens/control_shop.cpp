/*
 * Handles the shop's touches: switching tabs, choosing an item, asking for a rewarded
 * advertisement and drawing an item for coins. The owned lists, the coins and the current choices
 * live in Control_level; this class edits them through references and calls, then redraws the
 * items and has Control_UI save the lists. An advertisement splits an unlock in two: choose()
 * remembers the touched id and asks for the advertisement, and a success method finishes the work
 * from those remembered fields. So a success method relies on the choose() before it, and a later
 * touch replaces what it would act on.
 */
#include "screens/control_shop.h"

#include <algorithm>
#include <limits>

#include "core/common.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_system.h"
#include "screens/control_ui.h"
#include "screens/level_locks.h"
#include "screens/message_box.h"
#include "screens/sound_manager.h"
#include "screens/themed_pairs.h"
#include "services/advertisements.h"

namespace game {

namespace {

ItemKind other(ItemKind kind) {
    return kind == ItemKind::Outfit ? ItemKind::House : ItemKind::Outfit;
}

std::optional<ThemedPair> themedPair(ItemKind kind, int id) {
    return kind == ItemKind::Outfit ? themedPairOfOutfit(id) : themedPairOfHouse(id);
}

// The member pointer picks which of the manager's type values goes into TYPE_REWARD. It is set
// before the advertisement is shown, so the request already carries its purpose. Without a manager
// nothing is requested.
void requestReward(std::int32_t Advertisements::*type) {
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    ads->TYPE_REWARD = ads->*type;
    ads->ShowRewardedAd();
}

void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void Control_shop::awake() {
    Instance = this;
}

// Clears the shared pointer only while it still names this shop, so destroying an older shop
// leaves a newer one registered.
Control_shop::~Control_shop() {
    if (Instance == this) Instance = nullptr;
}

void Control_shop::onEnable() {
    if (Control_UI::Instance) Control_UI::Instance->setOpenTab(true);
}

void Control_shop::buttonSound() {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
}

void Control_shop::onTouchTitle(int tab) {
    // Any value other than 1 opens the outfit tab, so intab is always 0 or 1.
    intab = tab == 1 ? 1 : 0;
    GameObject* opened = intab == 0 ? Ob_baby : Ob_house;
    GameObject* closed = intab == 0 ? Ob_house : Ob_baby;
    if (opened && opened->transform().childCount() > 0)
        if (auto* ui = scene().findObjectOfType<platform::UiSystem>())
            ui->scrollToStart(opened->transform().child(0)->gameObject());
    auto look = [this](platform::Image* button, bool chosen) {
        if (!button) return;
        button->sprite = chosen ? sf_btn : sf_btn_s;
        Transform& t = button->gameObject().transform();
        // A button without both looks as children still gets its sprite changed.
        if (t.childCount() < 2) return;
        t.child(0)->gameObject().setActive(chosen);
        t.child(1)->gameObject().setActive(!chosen);
    };
    look(btn_baby, intab == 0);
    look(btn_house, intab == 1);
    setActive(opened, true);
    setActive(closed, false);
    setActive(btnUnlockRandom, true);
    setActive(Btn_MoreCoin, true);
    refresh_item_chose();
    setActive(intab == 0 ? notice_btn_baby : notice_btn_house, false);
}

// Redraws just the items that have an entry in the owned list; the others keep their present look.
// The level is used unchecked because refresh_item_chose() has already returned when there is
// none. Entries that do not parse, or whose id has no item in the shop, are skipped.
void Control_shop::refreshList(ItemKind kind, int chosen) {
    const Control_level* level = Control_level::Instance;
    for (const std::string& entry : level->ownedList(kind)) {
        auto code = parseItemCode(entry);
        if (!code) continue;
        GameObject* item =
            kind == ItemKind::Outfit ? FindBabyWithID(code->id) : FindHouseWithID(code->id);
        if (!item) continue;
        if (Transform* count = item->transform().find("txt_count"))
            if (auto* text = count->gameObject().getComponent<platform::Text>())
                text->text = std::to_string(code->level) + "/2";
        // Set before the level check below, so an item with one of its two advertisements watched,
        // labelled "1/2", gets its background refreshed too.
        if (auto* background = item->getComponent<platform::Image>())
            background->sprite = code->id == chosen ? sf_item_select : sf_item;
        // Below this point the item is fully unlocked: its advertisement cover goes, and a themed
        // one shows its family's marker.
        if (code->level < kOwnedLevel) continue;
        if (item->transform().childCount() > 0)
            item->transform().child(0)->gameObject().setActive(false);
        auto pair = themedPair(kind, code->id);
        if (!pair) continue;
        GameObject* marker = nullptr;
        bool outfit = kind == ItemKind::Outfit;
        switch (pair->family) {
            case TYPE_ITEM_SPECIAL::Halloween:
                marker = outfit ? item_halloween : item_house_halloween;
                break;
            case TYPE_ITEM_SPECIAL::Noel:
                marker = outfit ? item_noel : item_house_noel;
                break;
            default:
                marker = outfit ? item_newyear : item_house_newyear;
                break;
        }
        if (!marker) continue;
        marker->setActive(true);
        marker->transform().setLocalScale({0.8f, 0.8f, 0.8f});
    }
}

void Control_shop::refresh_item_chose() {
    Control_level* level = Control_level::Instance;
    if (!level) return;
    auto& store = engine().store();
    // The stored choice wins; the level's own field serves only as the default when the key is not
    // in the store.
    refreshList(ItemKind::Outfit, store.getInt(keys::cur_skin, level->cur_skin));
    refreshList(ItemKind::House, store.getInt(keys::cur_house, level->cur_house));
    if (txt_cost && Control_UI::Instance)
        txt_cost->text = std::to_string(Control_UI::Instance->priceOfNextUnlock());
}

GameObject* Control_shop::FindBabyWithID(int id) const {
    // The first item with a matching id is returned. Items without a NoticeOpenWithLvl are passed
    // over, but the list itself must hold no null pointers.
    for (GameObject* item : List_ob_baby)
        if (auto* notice = item->getComponent<NoticeOpenWithLvl>(); notice && notice->id_item == id)
            return item;
    return nullptr;
}

GameObject* Control_shop::FindHouseWithID(int id) const {
    for (GameObject* item : List_ob_house)
        if (auto* notice = item->getComponent<NoticeOpenWithLvl>(); notice && notice->id_item == id)
            return item;
    return nullptr;
}

void Control_shop::ChoseIdCar(int id) {
    choose(ItemKind::Outfit, id);
}

void Control_shop::ChoseIdHouse(int id) {
    choose(ItemKind::House, id);
}

// Chooses a fully unlocked item, or asks for an advertisement towards unlocking it. For an id not
// yet in the list, the first touch leaves one_reward false and its reward raises the item to level
// 1. The second touch finds the entry, sets one_reward, and its reward raises the item to
// kOwnedLevel and chooses it.
void Control_shop::choose(ItemKind kind, int id) {
    buttonSound();
    Control_level* level = Control_level::Instance;
    if (!level) return;
    GameObject* item = kind == ItemKind::Outfit ? FindBabyWithID(id) : FindHouseWithID(id);
    // An item whose opening level is not reached yet ignores the touch apart from the sound, and
    // the fields remembered from an earlier touch stay as they were.
    if (item)
        if (auto* lock = item->getComponent<NoticeOpenWithLvl>();
            lock && level->cur_level < lock->level_open)
            return;
    // The reward arrives later through a call that carries no id, so the touched id is kept here.
    save_id_chose = id;
    one_reward = false;
    save_id = 0;
    save_item = 0;
    bool chosen = false;
    const std::vector<std::string>& owned = level->ownedList(kind);
    if (auto at = findItem(owned, id)) {
        one_reward = true;
        save_item = id;
        save_id = static_cast<int>(*at);
        if (itemLevel(owned, id) > 1) {
            level->chooseItem(kind, id);
            // A themed item brings the other half of its pair and the family's marker. An ordinary
            // one clears the marker and takes a random unthemed partner, so no half of a family is
            // left over from the previous choice. With no such partner, the other kind keeps its
            // current choice.
            if (auto pair = themedPair(kind, id)) {
                level->chooseItem(other(kind),
                                  kind == ItemKind::Outfit ? pair->house : pair->outfit);
                common::skin_parent = std::string(pair->marker);
            } else {
                common::skin_parent.clear();
                int partner = randomOwned(other(kind));
                if (partner >= 0) level->chooseItem(other(kind), partner);
            }
            // Comes after the marker and both choices are set, so the parents are changed with the
            // new family in place.
            if (GameController* gc = GameController::Instants) gc->changeAllSkinParent();
            chosen = true;
        }
    }
    if (!chosen)
        requestReward(kind == ItemKind::Outfit ? &Advertisements::TYPE_REWARD_SHOP_GET_CAR
                                               : &Advertisements::TYPE_REWARD_SHOP_GET_HOUSE);
    refresh_item_chose();
    save_list_of_my();
}

void Control_shop::onRewardShowCarSuccess() {
    onRewardSuccess(ItemKind::Outfit);
}

void Control_shop::onRewardShowHouseSuccess() {
    onRewardSuccess(ItemKind::House);
}

void Control_shop::onRewardSuccess(ItemKind kind) {
    Control_level* level = Control_level::Instance;
    if (!level) return;
    // A reference to the level's own list, so raising an entry changes the list that is saved at
    // the end.
    std::vector<std::string>& owned = level->ownedList(kind);
    // The entry is found again by id: a gift between the touch and the reward may have
    // moved it.
    if (one_reward) {
        raiseItem(owned, save_id_chose, kOwnedLevel);
        level->chooseItem(kind, save_id_chose);
        if (Control_UI* ui = Control_UI::Instance)
            ui->presentUnlockedItem(static_cast<int>(kind), save_id_chose);
    } else {
        raiseItem(owned, save_id_chose, 1);
    }
    refresh_item_chose();
    save_list_of_my();
}

// Draws for whichever tab is open, outfits or houses. Only ids absent from the owned list are
// candidates, so an item at level 1 is not drawn: with outfits 0, 1 and 3 listed, the draw is
// among 2, 4, 5 and 6.
void Control_shop::UnlockCarRandom() {
    buttonSound();
    Control_level* level = Control_level::Instance;
    Control_UI* ui = Control_UI::Instance;
    if (!level || !ui) return;
    ItemKind kind = intab == 0 ? ItemKind::Outfit : ItemKind::House;
    std::vector<std::string>& owned = level->ownedList(kind);
    std::vector<int> candidates;
    for (int id = 0; id < (kind == ItemKind::Outfit ? kRandomOutfits : kRandomHouses); ++id)
        if (!findItem(owned, id)) candidates.push_back(id);
    // Nothing to draw: nothing is charged, and the player is told why.
    if (candidates.empty()) {
        if (MessageBox* box = MessageBox::Instance()) box->showMessage(kNothingLeftToDraw);
        return;
    }
    // Read before num_buy grows, so the check and the charge use the same price. Having exactly
    // that many coins is enough.
    int price = ui->priceOfNextUnlock();
    if (level->cur_coin < price) {
        setActive(popup_not_enough_coin, true);
        if (Advertisements* ads = Advertisements::Instance()) {
            ads->ShowMrec();
            ads->hideBannerAd();
        }
        return;
    }
    // The index needs range to exclude its upper bound: four candidates must give 0 to 3.
    int pick = candidates[static_cast<size_t>(
        engine().random().range(0, static_cast<int>(candidates.size())))];
    // Each of these is its own write: the item is saved before the coins go, and the coins
    // before the count that prices the next unlock, so a game killed between two writes has
    // given something for nothing rather than taken coins for nothing.
    raiseItem(owned, pick, kOwnedLevel);
    save_list_of_my();
    level->chooseItem(kind, pick);
    level->updateCoin(-price);
    // A stored count below 0 or at the top still counts this purchase, without wrapping.
    level->num_buy =
        std::clamp(level->num_buy, 0, std::numeric_limits<std::int32_t>::max() - 1) + 1;
    // The clamp comes before the addition, so a count of -3 is stored as 1 and one already at the
    // top stays there.
    engine().store().setInt(keys::count_buy, level->num_buy);
    // Runs after the count is raised, so the cost label shows the price of the following unlock.
    refresh_item_chose();
}

void Control_shop::CloseNotEnoughCoin() {
    buttonSound();
    setActive(popup_not_enough_coin, false);
    // Reverses the swap UnlockCarRandom() made when it opened the panel, bringing the banner back
    // in place of the larger advertisement.
    if (Advertisements* ads = Advertisements::Instance()) {
        ads->hideMrec();
        ads->ShowBanner();
    }
}

bool Control_shop::PressBack() {
    Control_UI* ui = Control_UI::Instance;
    if (!gameObject().activeInHierarchy() || !ui) return false;
    if (ui->popup_FreeCar && ui->popup_FreeCar->activeInHierarchy()) return true;
    if (popup_not_enough_coin && popup_not_enough_coin->activeSelf()) {
        CloseNotEnoughCoin();
        return true;
    }
    // Undoes the setOpenTab(true) made in onEnable().
    ui->setOpenTab(false);
    ui->OpenSkin(false);
    return true;
}

void Control_shop::ReceiveMoreCoin() {
    buttonSound();
    requestReward(&Advertisements::TYPE_REWARD_SHOP_MORE_COIN);
}

void Control_shop::onReceiveMoreCoinSuccess() {
    if (Control_level* level = Control_level::Instance) level->updateCoin(100);
    refresh_item_chose();
}

void Control_shop::save_list_of_my() {
    if (Control_UI* ui = Control_UI::Instance) ui->save_list_of_my();
}

// Themed items are left out because choose() uses the result as the partner of an ordinary item. A
// missing level gives -1, as an empty selection does, so callers must check before using the id.
int Control_shop::randomOwned(ItemKind kind) {
    const Control_level* level = Control_level::Instance;
    if (!level) return -1;
    std::vector<int> ids;
    for (const std::string& entry : level->ownedList(kind))
        if (auto code = parseItemCode(entry); code && !themedPair(kind, code->id))
            ids.push_back(code->id);
    if (ids.empty()) return -1;
    return ids[static_cast<size_t>(engine().random().range(0, static_cast<int>(ids.size())))];
}

int Control_shop::randonGetOneBabyItemInList() {
    return randomOwned(ItemKind::Outfit);
}

int Control_shop::randonGetOneHouseItemInList() {
    return randomOwned(ItemKind::House);
}

}  // namespace game
