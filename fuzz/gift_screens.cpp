// The gift panel and the reward suggestion over whatever the store holds (owned lists, level
// counters, the announcements' flags, coins), played by the input's moves: a byte's remainder
// by 8 picks the move, the rest its argument. Moves give the gift of a win (one of the
// free-gift levels' items opened at once, or a random one behind an advertisement), press
// whichever of the gift panel's buttons shows, open the suggestion, pick one of its offers
// or decline it, and steer how the next advertisement ends. After every move: the player's
// state is sound, a gift or an offer is never an item already owned, and an item rises only
// as the gift opened or the offer paid for by a watched advertisement, once each.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/item_codes.h"
#include "fuzz_support.h"
#include "level/control_level.h"
#include "platform/scene/game_object.h"
#include "screens/control_open_item.h"
#include "screens/control_ui.h"
#include "screens/item_picture.h"
#include "screens/suggest_item_reward.h"
#include "stored_game.h"

namespace {

using game::ItemKind;
using Item = std::pair<ItemKind, int>;

constexpr int kMoves = 8;

const game::ItemPicture* offer(game::GameObject* choice) {
    return choice ? choice->getComponentInChildren<game::ItemPicture>(true) : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::StoredInput input = fuzz::readStoredInput(fuzz::text(data, size));
    auto game = fuzz::startStoredGame(input);
    game::Control_UI* ui = game::Control_UI::Instance;
    game::Control_level* level = game::Control_level::Instance;
    if (!ui || !level || !ui->popup_FreeCar || !level->SuggestItem)
        fuzz::fail("the game has no gift panel or suggestion");
    auto* panel = ui->popup_FreeCar->getComponentInChildren<game::Control_openItem>(true);
    auto* suggest = level->SuggestItem->getComponentInChildren<game::SuggestItemReward>(true);
    if (!panel || !suggest) fuzz::fail("the gift panel or the suggestion has no behaviour");
    fuzz::checkPlayer(*game, fuzz::holdings());
    // What a watched advertisement or an opened box may grant, one rise each.
    std::vector<Item> due;
    for (unsigned char byte : input.moves) {
        const int move = byte % kMoves, argument = byte / kMoves;
        const fuzz::Holdings before = fuzz::holdings();
        const bool suggesting = fuzz::shown(level->SuggestItem);
        const Item gift{static_cast<ItemKind>(ui->type_free_item_receive),
                        ui->id_free_item_receive};
        switch (move) {
            case 0: {
                std::string item;
                if (!ui->list_car_free.empty())
                    item = ui->list_car_free[static_cast<size_t>(argument / 2) %
                                             ui->list_car_free.size()];
                ui->OpenFreeCar(true, item, argument % 2 == 0);
                break;
            }
            case 1:
                if (fuzz::shown(panel->btn_open_now)) {
                    panel->onRewardOpen();
                    due.push_back(gift);
                }
                break;
            case 2:
                if (fuzz::shown(panel->btn_open_gift)) {
                    panel->tabViewRewardToOpen();
                    due.push_back(gift);
                }
                break;
            case 3:
                if (fuzz::shown(panel->btn_tap_close)) ui->HideFreeCar();
                break;
            case 4:
                level->SuggestItem->setActive(true);
                break;
            case 5:
                if (fuzz::shown(level->SuggestItem))
                    if (const game::ItemPicture* picked =
                            offer(argument % 2 == 0 ? suggest->item_0 : suggest->item_1))
                        due.emplace_back(picked->kind(), picked->id());
                if (fuzz::shown(level->SuggestItem)) suggest->onTouchChose(argument % 2);
                break;
            case 6:
                if (fuzz::shown(suggest->btn_lose)) suggest->onTouchLose();
                break;
            default:
                fuzz::scriptRewarded(*game, static_cast<std::uint8_t>(argument));
                fuzz::runFor(*game, 0.5 * (argument / 4));
                break;
        }
        if (move == 0 && fuzz::shown(ui->popup_FreeCar)) {
            const Item offered{static_cast<ItemKind>(ui->type_free_item_receive),
                               ui->id_free_item_receive};
            if (before.level(offered.first, offered.second) >= game::kOwnedLevel)
                fuzz::fail("the gift is the owned item " + std::to_string(offered.second));
            if (!panel->item_picture || panel->item_picture->kind() != offered.first ||
                panel->item_picture->id() != offered.second)
                fuzz::fail("the gift panel shows another item than it gives");
        }
        if (move == 4 && !suggesting && fuzz::shown(level->SuggestItem)) {
            const game::ItemPicture *first = offer(suggest->item_0),
                                    *second = offer(suggest->item_1);
            if (!first || !second || first->kind() != second->kind() || first->id() == second->id())
                fuzz::fail("the suggestion does not offer two items of one kind");
            for (const game::ItemPicture* each : {first, second})
                if (before.level(each->kind(), each->id()) >= game::kOwnedLevel)
                    fuzz::fail("the suggestion offers the owned item " +
                               std::to_string(each->id()));
        }
        fuzz::runFor(*game, 0.5);
        const fuzz::Holdings after = fuzz::holdings();
        fuzz::checkPlayer(*game, before);
        for (ItemKind kind : {ItemKind::Outfit, ItemKind::House})
            for (int id = 0; id < game::itemCount(kind); ++id) {
                if (after.level(kind, id) <= before.level(kind, id)) continue;
                auto at = std::find(due.begin(), due.end(), Item{kind, id});
                if (at == due.end())
                    fuzz::fail("item " + std::to_string(id) + " rose with no gift or offer");
                due.erase(at);
            }
        if (after.coins != before.coins) fuzz::fail("coins changed on the gift screens");
    }
    return 0;
}
