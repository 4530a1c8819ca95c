#include "services/advertisements.h"

#include "screens/control_ui.h"

namespace game {

void Advertisements::ShowRewardedAd() {
    ++rewarded_requests;
    // The code is cleared before its handler runs: a handler may ask for the next reward.
    std::int32_t type = TYPE_REWARD;
    TYPE_REWARD = 0;
    Control_UI* ui = Control_UI::Instance;
    if (!ui) return;
    if (type == TYPE_MORE_COIN_NEXT)
        ui->onReceiveMoreCoinSuccessNext();
    else if (type == TYPE_OPEN_HINT)
        ui->onShowHintSuccess();
    else if (type == TYPE_MORE_COIN_REPLAY)
        ui->onReceiveMoreCoinSuccessReplay();
    else if (type == TYPE_REWARD_NEXT_LEVEL)
        ui->onViewRewardNextLevelSuccess();
}

}  // namespace game
