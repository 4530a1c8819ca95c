// The chest over whatever the store holds (the keys gathered, coins, owned lists), opened
// as a win with the third key opens it, and played by the input's moves: a byte's remainder
// by 5 picks the move, the rest its argument. Moves touch a box, ask for the free key's
// advertisement, steer how the next advertisement ends, leave for a new chest, or let time
// pass. After every move: the player's state is sound, a touch pays what its box holds only
// when the box was closed and an opening was left, at most three boxes open per key, and
// more openings come only from a watched advertisement, once a chest.
#include <algorithm>
#include <limits>
#include <string>

#include "core/text.h"
#include "fuzz_support.h"
#include "level/control_level.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"
#include "screens/popup_open_chest.h"
#include "stored_game.h"

namespace {

constexpr int kMoves = 5;

bool opened(const game::GameObject* box) {
    const game::Transform* first = box ? box->transform().child(0) : nullptr;
    return first && first->gameObject().activeSelf();
}

int boxCoins(const game::popup_OpenChest& chest, int id) {
    if (static_cast<size_t>(id) >= chest.listMoney.size()) return 0;
    auto coins = game::parseInt(chest.listMoney[static_cast<size_t>(id)]);
    return coins && *coins > 0 ? *coins : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::StoredInput input = fuzz::readStoredInput(fuzz::text(data, size));
    auto game = fuzz::startStoredGame(input);
    game::Control_UI* ui = game::Control_UI::Instance;
    if (!ui || !ui->popup_Chest) fuzz::fail("the game has no chest");
    auto* chest = ui->popup_Chest->getComponent<game::popup_OpenChest>();
    if (!chest) fuzz::fail("the chest panel has no chest");
    ui->OpenChest(true);
    fuzz::runFor(*game, 0.5);
    fuzz::checkPlayer(*game, fuzz::holdings());
    // Free keys asked for and boxes opened since this chest came.
    int asked = 0, keys = 1, boxes = 0;
    for (unsigned char byte : input.moves) {
        const int move = byte % kMoves, argument = byte / kMoves;
        const fuzz::Holdings before = fuzz::holdings();
        const int openings = chest->countOpen();
        const int box =
            chest->listItem.empty() ? -1 : argument % static_cast<int>(chest->listItem.size());
        const bool was_closed = box >= 0 && !opened(chest->listItem[static_cast<size_t>(box)]);
        switch (move) {
            case 0:
                chest->OnTouchItem(box);
                break;
            case 1:
                chest->onTouchFreeKey();
                ++asked;
                break;
            case 2:
                fuzz::scriptRewarded(*game, static_cast<std::uint8_t>(argument));
                break;
            case 3:
                chest->onTouchNothanks();
                ui->OpenChest(true);
                asked = 0, keys = 1, boxes = 0;
                break;
            default:
                fuzz::runFor(*game, 0.1 * argument);
                break;
        }
        fuzz::runFor(*game, 0.5);
        fuzz::checkPlayer(*game, before);
        const std::int64_t paid = std::int64_t{fuzz::holdings().coins} - before.coins;
        const int left = chest->countOpen();
        if (left < 0 || left > game::popup_OpenChest::kOpenings)
            fuzz::fail("the chest has " + std::to_string(left) + " openings left");
        const bool pays = move == 0 && was_closed && openings > 0 && ui->popup_Chest->activeSelf();
        if (pays) {
            // A balance at the top saturates rather than wrapping.
            const std::int64_t room = std::numeric_limits<std::int32_t>::max() - before.coins;
            if (paid != std::min<std::int64_t>(boxCoins(*chest, box), room))
                fuzz::fail("box " + std::to_string(box) + " paid " + std::to_string(paid) +
                           " coins, not what it holds");
            if (left != openings - 1) fuzz::fail("opening a box did not use an opening");
            if (!opened(chest->listItem[static_cast<size_t>(box)]))
                fuzz::fail("a box paid for stays closed");
            if (++boxes > keys * game::popup_OpenChest::kOpenings)
                fuzz::fail("more boxes opened than the chest's keys allow");
        } else if (paid != 0) {
            fuzz::fail("coins changed by " + std::to_string(paid) + " with no box opened");
        }
        if (left > openings && move != 3) {
            if (asked == 0 || keys > 1) fuzz::fail("openings came with no free key watched");
            asked = 0, ++keys;
        }
    }
    return 0;
}
