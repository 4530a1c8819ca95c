#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "headless_game.h"

namespace app {

// Every coin the game grants or charges, each with the cause its amount fits, and every
// reward the advertisement manager pays, with whether a completed advertisement paid for
// it. Attached to one game for its whole run.
class SoakLedger {
  public:
    // Listens to the balance and wraps the manager's reward handlers.
    void attach(HeadlessGame& game);

    // What went wrong since the last call: a charge or grant no cause explains, a reward
    // with no completed advertisement, a balance below 0 or apart from what the ledger
    // adds up to.
    std::vector<std::string> takeBroken(HeadlessGame& game);

    std::int64_t granted() const { return granted_; }
    std::int64_t charged() const { return charged_; }
    int rewards() const { return rewards_; }

  private:
    void onBalance(std::int32_t balance);

    std::int64_t start_ = 0;
    std::int64_t granted_ = 0;
    std::int64_t charged_ = 0;
    std::int32_t last_ = 0;
    int rewards_ = 0;
    std::vector<std::string> broken_;
};

// The amounts the game ever grants at once: a won level (10 and one per key picked up),
// the lobby's bonus, a chest box, a wheel segment or its consolation, the minigame's
// ranks, and the rewarded coins of the panels and the shop.
bool isGrantedAmount(std::int32_t amount);

}  // namespace app
