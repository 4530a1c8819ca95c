#pragma once

#include <cstdint>

#include "core/engine_types.h"

namespace game {

// The advertisement manager as the screens see it. Interstitial requests are counted; a
// rewarded request grants its reward at once, running the success operation of the code
// in `TYPE_REWARD` and clearing the code, until real advertisements are shown.
class Advertisements : public Behaviour {
  public:
    static Advertisements* Instance() { return instance_; }

    // Reward type codes: the caller stores one in TYPE_REWARD before ShowRewardedAd.
    std::int32_t TYPE_FREE_CAR = 1;
    std::int32_t TYPE_MORE_COIN_NEXT = 2;
    std::int32_t TYPE_OPEN_HINT = 3;
    std::int32_t TYPE_FREE_KEY = 4;
    std::int32_t TYPE_MORE_COIN_REPLAY = 5;
    std::int32_t TYPE_REWARD_NEXT_LEVEL = 6;
    std::int32_t TYPE_REWARD = 0;

    int interstitial_requests = 0;
    int rewarded_requests = 0;

    void awake() override { instance_ = this; }
    ~Advertisements() override {
        if (instance_ == this) instance_ = nullptr;
    }

    void ShowInterstitialAd() { ++interstitial_requests; }
    void ShowRewardedAd();

  private:
    static inline Advertisements* instance_ = nullptr;
};

}  // namespace game
