/*
 * Plays test ads on game time from a queue of delayed actions. Loads, shows and state changes post
 * their answers with post(), and runFrame() runs those that have come due before it advances the
 * full-screen ad, takes touches and pauses or resumes the app. Scripts queued per format are used
 * up one at a time, ahead of the settings. The network keeps weak pointers to the ads and views it
 * made and they keep a raw one back, so neither side's lifetime depends on the other, except that
 * the ad on screen and those captured by queued actions are held until done.
 */
#include "platform/ads/test_ad_network.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/test_ad_layout.h"
#include "platform/ads/test_ad_objects.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"

namespace platform {

namespace {

std::string orDefault(const std::string& message, const char* fallback) {
    return message.empty() ? fallback : message;
}

}  // namespace

// Needs the ad to be owned by a shared_ptr, as load() makes it. Once the network has gone this
// does nothing, and the reward callback is dropped.
void TestFullScreenAd::show(RewardCallback on_reward) {
    if (network_) network_->show(shared_from_this(), std::move(on_reward));
}

void TestAdView::load(const AdRequest& request) {
    if (network_ && !destroyed_) network_->loadView(shared_from_this(), request);
}

// Called before the view has loaded, this only clears the hidden flag; the answer in loadView()
// calls it again. Hiding and showing the same fill again counts no second impression.
void TestAdView::show() {
    hidden_ = false;
    if (!visible() || impression_recorded_) return;
    // Set before posting, so a second show() in the same frame does not queue the events twice.
    impression_recorded_ = true;
    auto self = shared_from_this();
    network_->post(0, [self] {
        // The view may have been hidden or destroyed since the post. visible() also ensures that
        // network_ is not null, which the paid event relies on.
        if (!self->visible()) return;
        raiseEvent(self->events.impression);
        raiseEvent(self->events.paid, self->network_->settings_.paid);
    });
}

TestAdNetwork::TestAdNetwork(TestAdSettings settings) : settings_(std::move(settings)) {}

// The game may hold ads and views longer than the network. With the pointer cleared, their show()
// and load() do nothing; actions still queued go unrun.
TestAdNetwork::~TestAdNetwork() {
    for (auto& weak : ads_)
        if (auto ad = weak.lock()) ad->network_ = nullptr;
    for (auto& weak : views_)
        if (auto view = weak.lock()) view->network_ = nullptr;
}

void TestAdNetwork::post(double delay, std::function<void()> action) {
    // Counted from the time of the latest frame, not of the call: at 10 with a delay of 1 it is
    // due at 11. The order number separates actions due at the same time.
    pending_.push_back({now_ + delay, next_order_++, std::move(action)});
}

void TestAdNetwork::setRequestConfiguration(const RequestConfiguration& configuration) {
    configuration_ = configuration;
}

void TestAdNetwork::initialize(std::function<void()> on_complete) {
    post(0, [this, on_complete = std::move(on_complete)] {
        initialized_ = true;
        raiseEvent(on_complete);
    });
}

void TestAdNetwork::runOnMainLoop(std::function<void()> action) {
    post(0, std::move(action));
}

void TestAdNetwork::setAppStateListener(std::function<void(AppState)> on_change) {
    app_state_listener_ = std::move(on_change);
}

void TestAdNetwork::setAppState(AppState state) {
    if (state == app_state_) return;
    app_state_ = state;
    // The state is captured but the listener is looked up when the action runs, so two changes
    // within a frame are both reported, in order, to whichever listener is set by then.
    post(0, [this, state] { raiseEvent(app_state_listener_, state); });
}

void TestAdNetwork::openAdInspector(std::function<void(std::optional<AdError>)> done) {
    post(0, [this, done = std::move(done)] {
        std::string up = showing_ ? std::string(adFormatTitle(showing_->ad->format())) : "nothing";
        log::info("Test ad network: " + std::to_string(requests_.size()) +
                  " requests so far, showing " + up);
        std::optional<AdError> error;
        // The scripted error is not used up: later openings report it again.
        if (inspector_error_) error = AdError{*inspector_error_};
        raiseEvent(done, error);
    });
}

void TestAdNetwork::record(AdFormat format, const std::string& ad_unit,
                           ScreenOrientation orientation, const AdRequest& request) {
    requests_.push_back({format, ad_unit, request.keywords, orientation, now_});
}

// Takes the format's oldest script if there is one. Otherwise the answer is a fill after the
// settings' delay, or a failure if fail_to_load names the format.
ScriptedLoad TestAdNetwork::nextLoad(AdFormat format) {
    auto& scripts = load_scripts_[format];
    if (!scripts.empty()) {
        ScriptedLoad load = scripts.front();
        scripts.pop_front();
        return load;
    }
    ScriptedLoad load;
    if (auto it = settings_.fail_to_load.find(format); it != settings_.fail_to_load.end()) {
        load.outcome = ScriptedLoad::Outcome::Fail;
        load.message = it->second;
    }
    return load;
}

void TestAdNetwork::load(AdFormat format, const std::string& ad_unit, ScreenOrientation orientation,
                         const AdRequest& request, AdLoadCallback done) {
    record(format, ad_unit, orientation, request);
    // The answer is settled when the load is asked for, so a script added while it is under way
    // applies to a later load.
    ScriptedLoad answer = nextLoad(format);
    // A scripted delay of 0 answers on the next frame; the default of -1 falls back to fill_delay.
    double delay = answer.delay >= 0 ? answer.delay : settings_.fill_delay;
    post(delay, [this, format, answer, done = std::move(done)] {
        if (!done) return;
        switch (answer.outcome) {
            case ScriptedLoad::Outcome::Fill: {
                auto ad = std::make_shared<TestFullScreenAd>(*this, format);
                std::erase_if(ads_, [](const auto& weak) { return weak.expired(); });
                ads_.push_back(ad);
                done(ad, std::nullopt);
                break;
            }
            case ScriptedLoad::Outcome::Fail:
                done(nullptr, AdError{orDefault(answer.message, "No fill.")});
                break;
            case ScriptedLoad::Outcome::NoAd:
                // Neither an ad nor an error, so a test can check how the game copes with an empty
                // answer.
                done(nullptr, std::nullopt);
                break;
        }
    });
}

std::shared_ptr<AdView> TestAdNetwork::createBannerView(const std::string& ad_unit, AdSize size,
                                                        AdPosition position) {
    auto view = std::make_shared<TestAdView>(*this, ad_unit, size, position);
    std::erase_if(views_, [](const auto& weak) { return weak.expired(); });
    // Creation order matters here: placedViews() stacks views of the same kind in this order.
    views_.push_back(view);
    return view;
}

void TestAdNetwork::loadView(const std::shared_ptr<TestAdView>& view, const AdRequest& request) {
    AdFormat format = view->format();
    record(format, view->ad_unit_, ScreenOrientation::Portrait, request);
    ScriptedLoad answer = nextLoad(format);
    double delay = answer.delay >= 0 ? answer.delay : settings_.fill_delay;
    // Each load raises the serial and its answer carries the value. If a second load makes it 2
    // before the first answers, the answer carrying 1 is dropped, though its request is recorded
    // and its script used.
    std::uint64_t serial = ++view->load_serial_;
    post(delay, [view, answer, serial] {
        if (view->destroyed_ || view->load_serial_ != serial) return;
        if (answer.outcome == ScriptedLoad::Outcome::Fill) {
            view->loaded_ = true;
            // Cleared before show() below, so that each fill can report its own impression.
            view->impression_recorded_ = false;
            raiseEvent(view->events.loaded);
            // It shows itself once loaded, unless it was hidden meanwhile.
            if (!view->hidden_) view->show();
        } else {
            // A failed reload also takes an earlier fill off the screen, since visible() needs
            // loaded_.
            view->loaded_ = false;
            raiseEvent(view->events.load_failed, AdError{orDefault(answer.message, "No fill.")});
        }
    });
}

void TestAdNetwork::show(const std::shared_ptr<TestFullScreenAd>& ad, RewardCallback on_reward) {
    if (ad->destroyed_) return;
    std::optional<ScriptedShow> script;
    // The script is taken before the checks below, so a show refused because another ad is up
    // still uses it.
    if (auto& scripts = show_scripts_[ad->format()]; !scripts.empty()) {
        script = scripts.front();
        scripts.pop_front();
    }
    std::string error;
    if (ad->shown_)
        error = "The ad has already been shown.";
    else if (showing_)
        error = "Another full-screen ad is showing.";
    else if (script && script->outcome == ScriptedShow::Outcome::FailedToShow)
        error = orDefault(script->message, "The ad could not be shown.");
    else if (auto it = settings_.fail_to_show.find(ad->format());
             it != settings_.fail_to_show.end())
        error = it->second;
    // Empty means the ad goes up, so a fail_to_show message has to hold text; the settings parser
    // refuses empty ones.
    if (!error.empty()) {
        post(0, [ad, error] {
            if (!ad->destroyed_) raiseEvent(ad->events.failed_to_show, AdError{error});
        });
        return;
    }
    // The ad counts as up at once, although its events come on the next frame, so another show()
    // in between is refused. Clearing the press keeps a touch from an earlier ad from acting on
    // this one.
    ad->shown_ = true;
    showing_ = Showing{ad, std::move(on_reward), now_, settings_.length(ad->format()), script};
    press_.reset();
    post(0, [this, ad] {
        if (ad->destroyed_) return;
        raiseEvent(ad->events.opened);
        raiseEvent(ad->events.impression);
        raiseEvent(ad->events.paid, settings_.paid);
    });
}

std::optional<AdFormat> TestAdNetwork::showing() const {
    if (!showing_) return std::nullopt;
    return showing_->ad->format();
}

double TestAdNetwork::showingRemaining() const {
    if (!showing_) return 0;
    return std::max(0.0, showing_->length - (now_ - showing_->started));
}

bool TestAdNetwork::viewShowing(AdFormat format) const {
    return std::any_of(views_.begin(), views_.end(), [&](const auto& weak) {
        auto view = weak.lock();
        return view && view->format() == format && view->visible();
    });
}

void TestAdNetwork::closeShowing() {
    if (showing_) close();
}

// Needs an ad on screen. The ad is copied out first because the queued action outlives showing_.
// The screen is free at once, and an ad shown right afterwards reports opened after this one's
// closed.
void TestAdNetwork::close() {
    std::shared_ptr<TestFullScreenAd> ad = showing_->ad;
    showing_.reset();
    press_.reset();
    post(0, [ad] {
        if (!ad->destroyed_) raiseEvent(ad->events.closed);
    });
}

void TestAdNetwork::advanceShowing() {
    if (!showing_) return;
    if (showing_->ad->destroyed_) {
        // Destroyed while up: it leaves without a word.
        showing_.reset();
        press_.reset();
        return;
    }
    using Outcome = ScriptedShow::Outcome;
    double up = now_ - showing_->started;
    // Checked before the countdown: with after 1 and length 5 the ad leaves at 1 second without a
    // reward.
    if (showing_->script && showing_->script->outcome == Outcome::ClosedEarly &&
        up >= showing_->script->after) {
        close();
        return;
    }
    if (!showing_->ended && up >= showing_->length) {
        showing_->ended = true;
        if (isRewarded(showing_->ad->format())) {
            // The handler may close the ad, which empties showing_ and ends the work here. If it
            // also shows another ad, that one has not ended and the check below stops.
            RewardCallback on_reward = showing_->on_reward;
            raiseEvent(on_reward, settings_.reward);
            if (!showing_) return;
        }
    }
    if (!showing_->ended) return;
    // A Completed script closes the ad even with a player present, while a Held one waits for the
    // player, closeShowing() or destroy().
    bool closes_alone =
        showing_->script ? showing_->script->outcome == Outcome::Completed : !player_present_;
    if (closes_alone) close();
}

void TestAdNetwork::runFrame(Engine& engine) {
    now_ = engine.time().time();
    std::vector<Pending> due;
    // Actions not yet due stay in front, in order. The small margin absorbs rounding: one due at
    // 0.30000000000000004 runs when the clock reads 0.3.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const Pending& p) { return p.due > now_ + 1e-9; });
    // Moved out before any of them runs, because an action may call post() and grow pending_
    // during the loop.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // What these actions post runs on a later frame.
    for (Pending& p : due) p.action();
    // Advancing before the touches lets a release in the very frame the countdown ends already use
    // the close button.
    advanceShowing();
    handleTouches(engine);
    // With the switch on, the app is paused while a full-screen ad covers it, as phones do.
    bool covering = pause_on_background_ && showing_.has_value();
    if (covering != covering_) {
        covering_ = covering;
        engine.setApplicationPaused(covering);
    }
}

}  // namespace platform
