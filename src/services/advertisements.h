#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/engine_types.h"
#include "platform/ads/ads_sdk.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace game {

// The ad-unit identifier of each format.
struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string app_open;
    std::string mrec;
};

// The single owner of every advertisement: it initialises the ads SDK, keeps one
// interstitial, rewarded and app-open ad loaded, shows the banner and medium rectangle on
// request, paces interstitials with a cooldown and pays a rewarded ad's reward to the
// screen that asked for it, only once the SDK says it was watched to its end. Screens
// reach it through Instance(); it reaches them only through the handlers and hooks the
// scene gives it.
class Advertisements : public Behaviour {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The registered manager; before any has woken, the first live one on an active object,
    // which is registered then, so a screen waking before it still finds it.
    static Advertisements* Instance();

    // Reward type codes: a caller stores one in TYPE_REWARD, then calls ShowRewardedAd.
    std::int32_t TYPE_FREE_CAR = 1;
    std::int32_t TYPE_MORE_COIN_NEXT = 2;
    std::int32_t TYPE_OPEN_HINT = 3;
    std::int32_t TYPE_FREE_KEY = 4;
    std::int32_t TYPE_MORE_COIN_REPLAY = 5;
    std::int32_t TYPE_REWARD_NEXT_LEVEL = 6;
    std::int32_t TYPE_REWARD_SHOP_GET_CAR = 7;
    std::int32_t TYPE_REWARD_SHOP_GET_HOUSE = 8;
    std::int32_t TYPE_REWARD_SHOP_MORE_COIN = 9;
    std::int32_t TYPE_REWARD_MINIGAME = 10;
    std::int32_t TYPE_REWARD_MORECOIN_MINIGAME = 11;
    std::int32_t OPEN_GIFT_END_LEVEL = 12;
    std::int32_t GET_ITEM_FROM_SUGGEST = 13;
    std::int32_t GET_MORE_TURN_SPIN = 14;
    std::int32_t TYPE_REWARD = 0;

    // Settings.
    std::string adUnitBanner, adUnitInters, adUnitReward, adUnitAppOpen, adMrecUnit;
    std::string adUnitRewardedInterstitial;
    bool is_test = true;
    AdUnits sample_units;  // what is_test puts in place of the identifiers above
    std::string test_device_id;
    std::string request_keyword;
    bool is_offBanner = false, is_offInter = false, is_offMrec = false;
    bool can_show_inter = false;
    std::chrono::seconds APPOPEN_TIMEOUT = std::chrono::hours(4);
    // Local time, for the app-open ad's expiry.
    Clock clock = [] { return std::chrono::system_clock::now(); };

    // What the scene binds: the success operation of each reward code, the loading
    // screen's wait after an app-open ad, and the message box.
    std::map<std::int32_t, std::function<void()>> reward_handlers;
    std::function<void()> on_app_open_closed;
    std::function<void(const std::string&)> show_message;
    std::function<void()> open_consent;  // the user-consent screen
    // The banner came up, went or was hidden: its height in picture pixels, 0 once gone.
    platform::Signal<float> banner_changed;

    // State.
    std::int32_t config_time_countdown_show_inter = 30;
    float count_time_countdown_inter = 0;
    bool start_countdown_show_inter = false;
    int bannerRetryAttempt = 0, mrecRetryAttempt = 0;
    bool _bannerShowing = false, _mrecShowing = false;
    std::chrono::system_clock::time_point appOpenExpireTime{};
    std::shared_ptr<platform::FullScreenAd> interstitialAd, rewardedAd, appOpenAd,
        rewardedInterstitialAd;
    std::shared_ptr<platform::AdView> bannerView, mRecView;

    Advertisements();
    Advertisements(const Advertisements&) = delete;
    Advertisements& operator=(const Advertisements&) = delete;
    ~Advertisements() override;

    void awake() override;
    void start() override;
    void update() override;

    void ShowInterstitialAd();
    void ShowRewardedAd();
    void ShowBanner();
    void hideBannerAd();
    void ShowMrec();
    void hideMrec();
    bool IsAppOpenAdAvailable() const;
    // Picture pixels the banner takes at the bottom of the screen; 0 while none is up.
    float bannerHeight() const;
    void ShowAppOpenAd();

    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadAppOpenAd();
    void RequestBannerAd();
    void RequestMrecAd();

    // Scene controls.
    void OpenAdInspector();
    void OnButtonClick();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void LoadConsentScene();

    // The engine's pause callback, and the SDK's app state notifier.
    void OnApplicationPause(bool paused);
    void OnAppStateChanged(platform::AppState state);

    // Seconds before the next load of a banner or medium rectangle that failed `attempt`
    // times so far: 2, 4, 8, 16, 32, then 64 for good.
    static double retryDelay(int attempt);

  private:
    static inline Advertisements* _instant = nullptr;
    // Every manager that exists, in creation order, for Instance()'s search.
    static inline std::vector<Advertisements*> live_;

    platform::AdsSdk& sdk() { return engine().ads(); }
    platform::AdRequest request() const;
    // `action` as a callback that does nothing once this manager is gone.
    template <typename F>
    auto guarded(F action) {
        return [alive = std::weak_ptr<int>(alive_), action = std::move(action)](auto&&... args) {
            if (!alive.expired()) action(std::forward<decltype(args)>(args)...);
        };
    }
    // What a load of format `name` answers: logged, and `keep` given the ad it filled.
    platform::AdLoadCallback onLoaded(
        const char* name, std::function<void(const std::shared_ptr<platform::FullScreenAd>&)> keep);
    void HandleRewardGranted(const platform::AdReward& reward);
    void attachFullScreenEvents(platform::FullScreenAd& ad, const char* name,
                                std::function<void()> after_close);
    // A new view in place of `view`, its events attached, loading.
    void requestView(std::shared_ptr<platform::AdView>& view, const std::string& ad_unit,
                     platform::AdSize size, const char* name, bool& showing, int& retry_attempt,
                     void (Advertisements::*again)(), std::function<void()> changed, bool hidden);
    Routine retryLater(double seconds, void (Advertisements::*request)());
    Routine reloadAppOpenLater();
    void bannerChanged() { banner_changed.emit(bannerHeight()); }
    void showView(std::shared_ptr<platform::AdView>& view, bool showing,
                  void (Advertisements::*request)());

    bool duplicate_ = false;
    bool banner_hidden_ = false;
    bool mrec_hidden_ = false;
    Engine* engine_ = nullptr;  // for the destructor, once the object may be half gone
    int pause_listener_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
