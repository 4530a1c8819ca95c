// The shop over whatever the store holds (owned lists, chosen outfit and house, coins, the
// count of random unlocks bought, level counters), played by the input's moves: a byte's
// remainder by 7 picks the move, the rest its argument. Moves switch tabs, press an item's
// button, buy a random unlock, ask for coins, steer how the next advertisement ends, or shut
// and reopen the shop. After every move: the player's state is sound, coins change only by a
// paid unlock's price or a watched advertisement's 100, and an item rises only by a paid
// unlock or a watched advertisement of its kind.
#include <algorithm>
#include <limits>
#include <string>

#include "core/item_codes.h"
#include "core/store_keys.h"
#include "fuzz_support.h"
#include "level/control_level.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "screens/control_shop.h"
#include "screens/control_ui.h"
#include "screens/level_locks.h"
#include "stored_game.h"

namespace {

using game::ItemKind;

constexpr int kMoves = 7;

int pressedId(const std::vector<game::GameObject*>& buttons, int pick) {
    if (buttons.empty()) return -1;
    game::GameObject* button = buttons[static_cast<size_t>(pick) % buttons.size()];
    auto* notice = button->getComponent<game::NoticeOpenWithLvl>();
    return notice ? notice->id_item : -1;
}

// The ids of `kind` whose level rose from `before` to `after`.
std::vector<int> risen(ItemKind kind, const fuzz::Holdings& before, const fuzz::Holdings& after) {
    std::vector<int> ids;
    for (int id = 0; id < game::itemCount(kind); ++id)
        if (after.level(kind, id) > before.level(kind, id)) ids.push_back(id);
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::StoredInput input = fuzz::readStoredInput(fuzz::text(data, size));
    auto game = fuzz::startStoredGame(input);
    game::Control_UI* ui = game::Control_UI::Instance;
    game::Control_level* level = game::Control_level::Instance;
    if (!ui || !level) fuzz::fail("the game has no level screen");
    ui->OpenSkin(true);
    game::Control_shop* shop = game::Control_shop::Instance;
    if (!shop) fuzz::fail("the game has no shop");
    fuzz::runFor(*game, 0.5);
    fuzz::checkPlayer(*game, fuzz::holdings());
    // Advertisements asked for and not paid yet, by what they pay for.
    int asked_outfits = 0, asked_houses = 0, asked_coins = 0;
    for (unsigned char byte : input.moves) {
        const int move = byte % kMoves, argument = byte / kMoves;
        const fuzz::Holdings before = fuzz::holdings();
        const int price = ui->priceOfNextUnlock(), bought = level->num_buy;
        const ItemKind tab = shop->currentTab() == 0 ? ItemKind::Outfit : ItemKind::House;
        switch (move) {
            case 0:
                shop->onTouchTitle(argument % 2);
                break;
            case 1:
                shop->ChoseIdCar(pressedId(shop->List_ob_baby, argument));
                ++asked_outfits;
                break;
            case 2:
                shop->ChoseIdHouse(pressedId(shop->List_ob_house, argument));
                ++asked_houses;
                break;
            case 3:
                shop->UnlockCarRandom();
                break;
            case 4:
                shop->ReceiveMoreCoin();
                ++asked_coins;
                break;
            case 5:
                fuzz::scriptRewarded(*game, static_cast<std::uint8_t>(argument));
                break;
            default:
                ui->OpenSkin(false);
                ui->OpenSkin(true);
                break;
        }
        fuzz::runFor(*game, 0.5);
        const fuzz::Holdings after = fuzz::holdings();
        fuzz::checkPlayer(*game, before);
        const std::int64_t paid = std::int64_t{after.coins} - before.coins;
        std::vector<int> outfits = risen(ItemKind::Outfit, before, after);
        std::vector<int> houses = risen(ItemKind::House, before, after);
        if (move == 3 && paid != 0) {
            if (paid != -price)
                fuzz::fail("a random unlock priced " + std::to_string(price) + " took " +
                           std::to_string(-paid) + " coins");
            const std::int32_t counted =
                std::clamp(bought, 0, std::numeric_limits<std::int32_t>::max() - 1) + 1;
            if (level->num_buy != counted ||
                game->engine().store().getInt(game::keys::count_buy, 0) != level->num_buy)
                fuzz::fail("a paid unlock is not counted");
            std::vector<int>& unlocked = tab == ItemKind::Outfit ? outfits : houses;
            if (unlocked.size() != 1 || after.level(tab, unlocked[0]) != game::kOwnedLevel ||
                before.level(tab, unlocked[0]) != 0)
                fuzz::fail("a paid unlock did not give one item not owned before");
            unlocked.clear();
        } else if (paid != 0) {
            // A balance at the top saturates rather than wrapping.
            const bool topped = after.coins == std::numeric_limits<std::int32_t>::max();
            const std::int64_t ads = (paid + 99) / 100;
            if (paid < 0 || (paid % 100 != 0 && !topped) || ads > asked_coins)
                fuzz::fail("coins changed by " + std::to_string(paid) +
                           " with no unlock or advertisement for them");
            asked_coins -= static_cast<int>(ads);
        }
        if (move == 3 && paid == 0 && level->num_buy != bought)
            fuzz::fail("an unlock not paid for is counted as bought");
        if (static_cast<int>(outfits.size()) > asked_outfits ||
            static_cast<int>(houses.size()) > asked_houses)
            fuzz::fail("an item rose with no advertisement watched for it");
        asked_outfits -= static_cast<int>(outfits.size());
        asked_houses -= static_cast<int>(houses.size());
    }
    return 0;
}
