// The minigame over whatever the store holds (its progress, the finder tools, the owned
// outfits its maps ask for, coins), played by the input's moves: a byte's remainder by 7
// picks the move, the rest its argument. Moves open the minigame, press a map's button when
// it shows, find the baby, miss it, use a finder tool, ask for the win's extra coins or steer
// how the next advertisement ends, and go back or let time pass in frames of a length the
// argument picks. After every move: the player's state is sound, progress stays in range,
// never falls and rises one rank only by a find, a map is entered only with its outfit
// owned, the store holds the progress and tools the game plays, coins come only as a find's
// or a watched advertisement's, and tools are spent one a find.
#include <limits>
#include <string>

#include "core/item_codes.h"
#include "core/minigame_progress.h"
#include "core/store_keys.h"
#include "fuzz_support.h"
#include "level/control_level.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "screens/minigame.h"
#include "stored_game.h"

namespace {

constexpr int kMoves = 7;

bool buttonShown(const game::Minigame& minigame, int map) {
    const game::GameObject* list = minigame.list_item_lobby;
    return list && map < list->transform().childCount() &&
           fuzz::shown(&list->transform().child(map)->gameObject());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::StoredInput input = fuzz::readStoredInput(fuzz::text(data, size));
    auto game = fuzz::startStoredGame(input);
    game::Minigame* minigame = game::Minigame::Instants;
    if (!minigame) fuzz::fail("the game has no minigame");
    platform::KeyValueStore& store = game->engine().store();
    const int maps = static_cast<int>(minigame->check_item_have.size());
    constexpr int ranks = game::Minigame::kRanks;
    fuzz::checkPlayer(*game, fuzz::holdings());
    int asked = 0;  // extra coins asked for and not paid yet
    for (unsigned char byte : input.moves) {
        const int move = byte % kMoves, argument = byte / kMoves;
        const fuzz::Holdings before = fuzz::holdings();
        const std::vector<std::int32_t> progress = minigame->check_lvl_complete;
        const std::int32_t tools = minigame->Count_Tool;
        const bool searching = minigame->searching();
        switch (move) {
            case 0:
                minigame->OpenMinigame();
                break;
            case 1:
                if (buttonShown(*minigame, argument % maps))
                    minigame->onTouchItemLobby(argument % maps);
                break;
            case 2:
                minigame->onTouchBabyInGame();
                break;
            case 3:
                minigame->onTouchMissInGame();
                break;
            case 4:
                minigame->onTouchToolFind();
                break;
            case 5:
                if (argument % 2 == 1) {
                    fuzz::scriptRewarded(*game, static_cast<std::uint8_t>(argument / 2));
                } else if (fuzz::shown(minigame->winUI)) {
                    minigame->onTouchClickMoreCoin();
                    ++asked;
                }
                break;
            default:
                if (argument % 2 == 0) {
                    minigame->onClickBackInGame();
                } else {
                    fuzz::passTime(*game, argument / 2);
                }
                break;
        }
        fuzz::runFor(*game, 0.5);
        fuzz::checkPlayer(*game, before);
        // The minigame reads its store when first shown.
        const std::vector<std::int32_t>& now = minigame->check_lvl_complete;
        if (now.empty()) continue;
        if (static_cast<int>(now.size()) != maps) fuzz::fail("the minigame lost a map");
        const bool found = !progress.empty() && now != progress;
        int risen = 0;
        for (int map = 0; map < maps; ++map) {
            const std::int32_t is = now[static_cast<size_t>(map)],
                               was = progress.empty() ? is : progress[static_cast<size_t>(map)];
            if (is < 0 || is > ranks)
                fuzz::fail("map " + std::to_string(map) + " has " + std::to_string(is) +
                           " ranks cleared");
            if (is < was) fuzz::fail("map " + std::to_string(map) + " lost a rank");
            risen += is - was;
        }
        if (risen > 0 && (!searching || (move != 2 && move != 4) || risen != 1))
            fuzz::fail("progress rose " + std::to_string(risen) + " ranks with no find");
        const int outfit = minigame->check_item_have[static_cast<size_t>(minigame->lvl_join)];
        if (minigame->searching() &&
            game::itemLevel(game::Control_level::Instance->listMyCar, outfit) < game::kOwnedLevel)
            fuzz::fail("map " + std::to_string(minigame->lvl_join) +
                       " is played without its outfit");
        const std::string stored =
            store.getString(game::keys::minigame_complete, game::keys::minigame_complete_absent);
        if (game::readMinigameProgress(stored, maps, ranks).maps != now)
            fuzz::fail("the store holds the progress \"" + stored + "\", the game " +
                       game::writeMinigameProgress(now));
        if (minigame->Count_Tool < 0) fuzz::fail("the finder tools fell below 0");
        const bool used = move == 4 && found;
        if (!progress.empty() && minigame->Count_Tool != tools - (used ? 1 : 0))
            fuzz::fail("finder tools went from " + std::to_string(tools) + " to " +
                       std::to_string(minigame->Count_Tool));
        if (used && store.getInt(game::keys::tool_find, 0) != minigame->Count_Tool)
            fuzz::fail("the store holds other finder tools than the game");
        const std::int64_t paid = std::int64_t{fuzz::holdings().coins} - before.coins;
        const bool topped = fuzz::holdings().coins == std::numeric_limits<std::int32_t>::max();
        const std::int64_t win = minigame->coin_win_each_lvl, extra = 3 * win;
        std::int64_t left = paid - (found ? win : 0);
        if (left > 0 && (left % extra == 0 || topped) && (left + extra - 1) / extra <= asked) {
            asked -= static_cast<int>((left + extra - 1) / extra);
            left = 0;
        }
        if (left != 0 && !(topped && paid >= 0 && paid <= win + asked * extra))
            fuzz::fail("the minigame paid " + std::to_string(paid) + " coins");
    }
    return 0;
}
