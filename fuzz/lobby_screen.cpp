// The lobby's bonus (a hair-salon visit paying 50 coins, offered again 200 s after a visit)
// over whatever the store holds, played by the input's moves: a byte's remainder by 4 picks
// the move, the rest its argument. Moves press the bonus button when it shows, leave the
// lobby for the minigame and come back, or let time pass in frames of a length the argument
// picks, from a sixtieth of a second to five seconds. After every move: the player's state
// is sound, coins come only as 50 for a visit begun, no visit pays twice, and the bonus is
// offered again no sooner than 200 s after a visit ended. At the end every visit has paid.
#include <algorithm>
#include <limits>
#include <string>

#include "core/common.h"
#include "fuzz_support.h"
#include "platform/scene/game_object.h"
#include "screens/lobby.h"
#include "screens/minigame.h"
#include "stored_game.h"

namespace {

constexpr int kMoves = 4;
constexpr double kCooldown = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::StoredInput input = fuzz::readStoredInput(fuzz::text(data, size));
    auto game = fuzz::startStoredGame(input);
    game::Lobby* lobby = game::Lobby::Instants;
    if (!lobby) fuzz::fail("the game has no lobby");
    platform::Engine& engine = game->engine();
    fuzz::runFor(*game, 0.1);
    fuzz::checkPlayer(*game, fuzz::holdings());
    std::int64_t begun = 0, paid = 0;
    double ended = -kCooldown;  // no later than the last visit ended
    bool topped = false;        // a payment met the top of the balance
    auto check = [&](const fuzz::Holdings& before, double move_began, bool visiting) {
        fuzz::checkPlayer(*game, before);
        const std::int64_t earned = std::int64_t{fuzz::holdings().coins} - before.coins;
        topped = topped || fuzz::holdings().coins == std::numeric_limits<std::int32_t>::max();
        if (earned != 0) {
            if (earned < 0 || (earned % game::Lobby::kBonusCoins != 0 && !topped))
                fuzz::fail("the lobby paid " + std::to_string(earned) + " coins");
            paid += (earned + game::Lobby::kBonusCoins - 1) / game::Lobby::kBonusCoins;
            if (paid > begun)
                fuzz::fail(std::to_string(paid) + " visits paid of " + std::to_string(begun));
        }
        if (visiting && !lobby->atSalon() && paid == begun) ended = std::max(ended, move_began);
        if (game::common::ok_show_minigame && engine.time().time() + 1e-6 < ended + kCooldown)
            fuzz::fail("the bonus is offered again " +
                       std::to_string(engine.time().time() - ended) + " s after a visit");
    };
    for (unsigned char byte : input.moves) {
        const int move = byte % kMoves, argument = byte / kMoves;
        const fuzz::Holdings before = fuzz::holdings();
        const double move_began = engine.time().time();
        switch (move) {
            case 0:
                if (fuzz::shown(lobby->btn_ads) && !lobby->atSalon()) {
                    lobby->viewRewardMinigame();
                    ++begun;
                }
                break;
            case 1:
                lobby->onTouchNewModeGame();
                break;
            case 2:
                if (game::Minigame* minigame = game::Minigame::Instants) minigame->CloseMinigame();
                break;
            default:
                fuzz::passTime(*game, argument);
                break;
        }
        const bool visiting = lobby->atSalon() || paid < begun;
        fuzz::runFor(*game, 0.1);
        check(before, move_began, visiting);
    }
    // Whatever the visit was doing, it pays within seconds.
    const fuzz::Holdings before = fuzz::holdings();
    const double move_began = engine.time().time();
    if (game::Minigame* minigame = game::Minigame::Instants) minigame->CloseMinigame();
    const bool visiting = lobby->atSalon() || paid < begun;
    fuzz::runFor(*game, 30, 0.25);
    check(before, move_began, visiting);
    // At the top of the balance a visit pays nothing that shows.
    if (paid != begun && !topped)
        fuzz::fail(std::to_string(begun) + " visits begun, " + std::to_string(paid) + " paid");
    return 0;
}
