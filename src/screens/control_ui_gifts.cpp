// The free gifts offered after a win: the draw of an item not owned yet, the gift panel
// that presents it, and granting it.
#include <optional>
#include <vector>

#include "core/item_codes.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/loop/random.h"
#include "platform/scene/game_object.h"
#include "screens/control_open_item.h"
#include "screens/control_ui.h"
#include "screens/sound_manager.h"
#include "services/advertisements.h"

namespace game {

namespace {

constexpr int kOutfit = static_cast<int>(ItemKind::Outfit);
constexpr int kHouse = static_cast<int>(ItemKind::House);

struct Gift {
    int type = kOutfit;
    int id = 0;
};

// A gift code is shaped like an owned item's code, with the kind first and the id second.
std::optional<Gift> parseGift(const std::string& text) {
    auto code = parseItemCode(text);
    if (!code || (code->id != kOutfit && code->id != kHouse)) return std::nullopt;
    Gift gift{code->id, code->level};
    if (gift.id < 0 || gift.id >= itemCount(static_cast<ItemKind>(gift.type))) return std::nullopt;
    return gift;
}

// A uniformly chosen id of `ids` that `owned` does not hold at level 2, -1 when none is left.
int drawNotOwned(platform::Random& random, const std::vector<int>& ids,
                 const std::vector<std::string>& owned) {
    const std::vector<int> candidates = notOwned(ids, owned);
    if (candidates.empty()) return -1;
    int at = random.range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(at)];
}

std::vector<int> idsFromTo(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

}  // namespace

int Control_UI::RandomOutfitBaby() {
    const Control_level* level = Control_level::Instance;
    if (!level) return -1;
    // The themed outfits 14 to 16 come with their families, never as a free gift.
    std::vector<int> ids = idsFromTo(0, 13);
    for (int id = 17; id <= 20; ++id) ids.push_back(id);
    return drawNotOwned(engine().random(), ids, level->listMyCar);
}

int Control_UI::RandomOutfitHouse() {
    const Control_level* level = Control_level::Instance;
    if (!level) return -1;
    return drawNotOwned(engine().random(), idsFromTo(0, 11), level->listMyHouse);
}

void Control_UI::OpenFreeCar(bool ishow, const std::string& item_open, bool isOpen) {
    buttonSound();
    if (!ishow) {
        if (popup_FreeCar) popup_FreeCar->setActive(false);
        return;
    }
    Control_level* level = Control_level::Instance;
    std::optional<Gift> gift;
    if (isOpen) {
        gift = parseGift(item_open);
        if (!gift)
            platform::log::error("free gift \"" + item_open +
                                 "\" is not a kind and an item id; drawing one at random");
        // A gift the player owns already is no gift: another is drawn instead.
        if (gift && level &&
            itemLevel(level->ownedList(static_cast<ItemKind>(gift->type)), gift->id) >= kOwnedLevel)
            gift.reset();
    }
    if (!gift) {
        bool house_first = engine().random().range(0, 2) == 1;
        int type = house_first ? kHouse : kOutfit;
        int id = house_first ? RandomOutfitHouse() : RandomOutfitBaby();
        if (id < 0) {
            type = house_first ? kOutfit : kHouse;
            id = house_first ? RandomOutfitBaby() : RandomOutfitHouse();
        }
        if (id < 0) return;
        gift = Gift{type, id};
    }
    type_free_item_receive = gift->type;
    id_free_item_receive = gift->id;
    if (popup_FreeCar) popup_FreeCar->setActive(true);
    if (Control_openItem* panel = Control_openItem::Instant)
        panel->Update_Item_Receive(type_free_item_receive, id_free_item_receive, isOpen);
}

void Control_UI::HideFreeCar() {
    buttonSound();
    if (popup_FreeCar) popup_FreeCar->setActive(false);
}

void Control_UI::ReceiveFreeCar() {
    if (Advertisements* ads = Advertisements::Instance()) requestReward(ads->TYPE_FREE_CAR);
}

void Control_UI::onReceiveFreeCarSuccess() {
    for (GameObject* b : {btn_close_free_car, btn_receive_car})
        if (b) b->setActive(false);
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundReceiveFreeCar();
    // The dialog gives what the gift panel would have: the offered item, chosen at once.
    receiveItem(type_free_item_receive, id_free_item_receive);
    HideFreeCar();
}

void Control_UI::receiveItem(int type, int id) {
    Control_level* level = Control_level::Instance;
    if (!level) return;
    const auto kind = static_cast<ItemKind>(type);
    level->grantItem(kind, id);
    level->chooseItem(kind, id);
    if (GameController* gc = GameController::Instants) gc->ResetItemNow();
}

}  // namespace game
