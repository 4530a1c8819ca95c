#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads_sdk.h"
#include "platform/ads/test_ad_settings.h"
#include "platform/input/touch.h"
#include "platform/math/vec.h"
#include "platform/render/painter.h"

namespace platform {

class TestFullScreenAd;
class TestAdView;

// What the next load of a format answers, instead of the settings.
struct ScriptedLoad {
    enum class Outcome { Fill, Fail, NoAd };
    Outcome outcome = Outcome::Fill;
    std::string message;  // the load error's, for Fail
    double delay = -1;    // seconds; below 0, the settings' fill delay
};

// How the next shown advertisement of a format ends, instead of by itself after its length
// (headless) or by the player (in the window).
struct ScriptedShow {
    enum class Outcome { Completed, ClosedEarly, FailedToShow, Held };
    Outcome outcome = Outcome::Completed;
    double after = 1;     // seconds up before a ClosedEarly one is closed
    std::string message;  // the show error's, for FailedToShow
};

// One load or view load the game asked for, as the network received it.
struct AdRequestRecord {
    AdFormat format = AdFormat::Banner;
    std::string ad_unit;
    std::vector<std::string> keywords;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    double time = 0;
};

// The local test ad network: answers every load after its fill delay and plays test
// advertisements on game time, over everything else in the picture. Headless, a shown
// advertisement closes by itself after its length; with a player present (the window) it
// waits for the close or continue button. While a full-screen advertisement is up it takes
// every touch, so nothing under it sees one. Tests steer it with scripts and read what the
// game asked of it.
class TestAdNetwork final : public AdsSdk {
  public:
    explicit TestAdNetwork(TestAdSettings settings = {});
    TestAdNetwork(const TestAdNetwork&) = delete;
    TestAdNetwork& operator=(const TestAdNetwork&) = delete;
    ~TestAdNetwork() override;

    void setRequestConfiguration(const RequestConfiguration& configuration) override;
    void setPauseOnBackground(bool pause) override { pause_on_background_ = pause; }
    void initialize(std::function<void()> on_complete) override;
    void runOnMainLoop(std::function<void()> action) override;
    std::shared_ptr<AdView> createBannerView(const std::string& ad_unit, AdSize size,
                                             AdPosition position) override;
    void setAppStateListener(std::function<void(AppState)> on_change) override;
    void openAdInspector(std::function<void(std::optional<AdError>)> done) override;

    const TestAdSettings& settings() const { return settings_; }
    // From the next load, show or countdown on, the network behaves as `settings` say.
    void setSettings(TestAdSettings settings) { settings_ = std::move(settings); }
    // In the window a player closes advertisements; headless they close by themselves.
    void setPlayerPresent(bool present) { player_present_ = present; }

    // Everything shown, onto a painter holding the game's picture.
    void draw(Painter& painter) const;

    // Scripts: each applies to the next load (show) of its format, in the order given.
    void scriptLoad(AdFormat format, ScriptedLoad load) { load_scripts_[format].push_back(load); }
    void scriptShow(AdFormat format, ScriptedShow show) { show_scripts_[format].push_back(show); }
    void scriptInspectorError(std::string message) { inspector_error_ = std::move(message); }

    // The app went to the background or came back; the listener hears it on the next frame.
    void setAppState(AppState state);

    // The full-screen advertisement on screen, if any.
    std::optional<AdFormat> showing() const;
    // Seconds until it can close (0 once its countdown has ended).
    double showingRemaining() const;
    // The player's close (or "Continue to app"); before the end a rewarded one grants
    // nothing.
    void closeShowing();
    // Whether a view of this format is loaded and shown.
    bool viewShowing(AdFormat format) const;

    bool pausesOnBackground() const { return pause_on_background_; }
    const RequestConfiguration& requestConfiguration() const { return configuration_; }
    bool initialized() const { return initialized_; }
    const std::vector<AdRequestRecord>& requests() const { return requests_; }

  protected:
    void load(AdFormat format, const std::string& ad_unit, ScreenOrientation orientation,
              const AdRequest& request, AdLoadCallback done) override;

  private:
    friend class TestFullScreenAd;
    friend class TestAdView;

    struct Pending {
        double due = 0;
        std::uint64_t order = 0;
        std::function<void()> action;
    };
    struct Showing {
        std::shared_ptr<TestFullScreenAd> ad;
        RewardCallback on_reward;
        double started = 0;
        double length = 0;
        std::optional<ScriptedShow> script;
        bool ended = false;  // its countdown is over (a rewarded one has paid)
    };
    struct Press {
        int finger = 0;
        Vec2 start;  // picture pixels, origin top left
    };

    void runFrame(Engine& engine) override;
    void post(double delay, std::function<void()> action);
    // How the next load of `format` ends.
    ScriptedLoad nextLoad(AdFormat format);
    void record(AdFormat format, const std::string& ad_unit, ScreenOrientation orientation,
                const AdRequest& request);
    void show(const std::shared_ptr<TestFullScreenAd>& ad, RewardCallback on_reward);
    void loadView(const std::shared_ptr<TestAdView>& view, const AdRequest& request);
    void advanceShowing();
    void close();
    void handleTouches(Engine& engine);
    // The player's touch on the advertisement up, or on a view.
    void touchShowing(const Touch& touch, Vec2 at);
    void touchView(const Touch& touch, Vec2 at);
    // The visible views and where they sit (picture pixels).
    std::vector<std::pair<std::shared_ptr<TestAdView>, Rect>> placedViews() const;

    TestAdSettings settings_;
    RequestConfiguration configuration_;
    bool pause_on_background_ = false;
    bool covering_ = false;  // the app is paused under a full-screen ad
    bool initialized_ = false;
    bool player_present_ = false;
    double now_ = 0;
    std::uint64_t next_order_ = 0;
    std::vector<Pending> pending_;
    std::map<AdFormat, std::deque<ScriptedLoad>> load_scripts_;
    std::map<AdFormat, std::deque<ScriptedShow>> show_scripts_;
    std::optional<std::string> inspector_error_;
    std::function<void(AppState)> app_state_listener_;
    AppState app_state_ = AppState::Foreground;
    std::vector<AdRequestRecord> requests_;
    std::vector<std::weak_ptr<TestFullScreenAd>> ads_;
    std::vector<std::weak_ptr<TestAdView>> views_;
    std::optional<Showing> showing_;
    std::optional<Press> press_;  // on the full-screen advertisement
    std::map<int, std::weak_ptr<TestAdView>> view_presses_;
    // Fingers the advertisements own until they lift: every finger down while a full-screen
    // ad is up, and each that began on a view. Nothing under the ads sees them.
    std::vector<int> owned_;
};

}  // namespace platform
