/*
 * Keeps a second set of books for the coins and notes every movement the game's rules do not
 * explain. It listens to balance changes, sorting them into grants and charges, and wraps the
 * reward handlers to see what was on screen when they paid. Findings gather until the soak takes
 * them after a step, when the totals are also held against the game's balance.
 */
#include "soak_ledger.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/content_limits.h"
#include "level/control_level.h"
#include "screens/control_spin.h"
#include "screens/control_ui.h"
#include "screens/lobby.h"
#include "screens/minigame.h"
#include "screens/popup_open_chest.h"
#include "services/advertisements.h"

namespace app {

namespace {

// The rewarded coins of the level panels (200), the shop (100) and the minigame (three
// times its rank's pay).
constexpr std::array<std::int32_t, 3> kRewardedCoins = {200, 100, 150};
// Listed apart from the game's code, so a new chest amount must be added here or its grant is
// reported.
constexpr std::array<std::int32_t, 8> kChestCoins = {10, 20, 30, 50, 70, 100, 150, 200};

}  // namespace

// Tells only whether some source pays this amount, not which one did. Zero and negative entries of
// the wheel's list are kept from matching by the test for amount > 0.
bool isGrantedAmount(std::int32_t amount) {
    auto in = [amount](const auto& list) {
        return std::find(list.begin(), list.end(), amount) != list.end();
    };
    const bool win = amount >= 10 && amount <= 10 + static_cast<int>(game::content_limits::kKeys);
    return win || amount == game::Lobby::kBonusCoins || in(kChestCoins) || in(kRewardedCoins) ||
           (amount > 0 && in(game::Control_spin::list_reward)) ||
           amount == game::Control_spin::kHouseConsolation ||
           amount == game::Control_spin::kOutfitConsolation;
}

void SoakLedger::attach(HeadlessGame& game) {
    game::Control_level& level = *game.scene().level;
    // Both start from the coins already held, so a store with an old balance causes no finding.
    start_ = last_ = level.cur_coin;
    level.coins_changed.connect([this](std::int32_t balance) { onBalance(balance); });
    game::Advertisements* ads = game::Advertisements::Instance();
    if (!ads) return;
    platform::TestAdNetwork* network = &game.ads();
    for (auto& [type, handler] : ads->reward_handlers) {
        // The original handler is moved into the wrapper before the wrapper takes its place, so it
        // still runs, after the check. It may be empty, hence the test before the call.
        handler = [this, network, type = type, paid = std::move(handler)] {
            ++rewards_;
            // The network grants as the countdown ends, with the advertisement still up.
            const auto up = network->showing();
            const bool rewarded = up == platform::AdFormat::Rewarded ||
                                  up == platform::AdFormat::RewardedInterstitial;
            // With nothing showing, the optional equals neither format, so the reward is reported.
            // So is one paid with time still left on the countdown.
            if (!rewarded || network->showingRemaining() > 0)
                broken_.push_back("reward " + std::to_string(type) +
                                  " paid without a completed rewarded advertisement");
            if (paid) paid();
        };
    }
}

void SoakLedger::onBalance(std::int32_t balance) {
    // Widened first, so the difference of two 32-bit balances cannot overflow.
    const std::int64_t change = static_cast<std::int64_t>(balance) - last_;
    last_ = balance;
    if (change > 0) {
        granted_ += change;
        if (!isGrantedAmount(static_cast<std::int32_t>(change)))
            broken_.push_back("granted " + std::to_string(change) +
                              " coins, an amount nothing in the game pays");
    } else if (change < 0) {
        // The change is negative, so subtracting it adds to the total: from 500 to 400 coins,
        // charged_ grows by 100 and the price must be 100. With no Control_UI the price is -1,
        // which no charge can equal.
        charged_ -= change;
        // Charged before the purchase is counted, so the price is still the one shown.
        const game::Control_UI* ui = game::Control_UI::Instance;
        const int price = ui ? ui->priceOfNextUnlock() : -1;
        if (-change != price)
            broken_.push_back("charged " + std::to_string(-change) +
                              " coins while the next unlock costs " + std::to_string(price));
    }
    if (balance < 0) broken_.push_back("the balance fell to " + std::to_string(balance));
}

std::vector<std::string> SoakLedger::takeBroken(HeadlessGame& game) {
    const game::Control_level& level = *game.scene().level;
    // Catches coins that moved without coins_changed firing. Starting at 100 with 20 granted and
    // 50 charged, the game must hold 70.
    if (level.cur_coin != start_ + granted_ - charged_)
        broken_.push_back("the balance is " + std::to_string(level.cur_coin) +
                          " but the ledger adds up to " +
                          std::to_string(start_ + granted_ - charged_));
    if (level.cur_coin < 0) broken_.push_back("the balance is " + std::to_string(level.cur_coin));
    // Hands over the findings and leaves an empty list for the next step.
    return std::exchange(broken_, {});
}

}  // namespace app
