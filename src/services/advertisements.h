#pragma once

#include "core/engine_types.h"

namespace game {

// The advertisement manager as the level flow sees it: requests are counted; showing real
// advertisements comes with the ads service.
class Advertisements : public Behaviour {
  public:
    static Advertisements* Instance() { return instance_; }

    int interstitial_requests = 0;

    void awake() override { instance_ = this; }
    ~Advertisements() override {
        if (instance_ == this) instance_ = nullptr;
    }

    void ShowInterstitialAd() { ++interstitial_requests; }

  private:
    static inline Advertisements* instance_ = nullptr;
};

}  // namespace game
