/*
 * Passes analytics events to the running engine, dropping them when there is none, and sets the
 * shared state back to its launch values.
 */
#include "core/common.h"

#include "platform/loop/engine.h"

namespace game {

void common::LogAnalyticsEventLevel(const std::string& event_name) {
    if (auto* engine = platform::Engine::current()) engine->logEvent(event_name);
}

void common::analyticsLogEvent(const std::string& event_name, const std::string& item) {
    if (auto* engine = platform::Engine::current()) engine->logEvent(event_name, {{item, item}});
}

// Repeats the initialisers in the class, so a changed default has to be changed in both places.
void common::resetForLaunch() {
    canShowSuggest = true;
    countLevelWin = 0;
    maxLevelWinShowSuggest = 10;
    isShowingAds = false;
    ok_show_minigame = true;
    save_item_spin_house = -1;
    save_item_spin_baby = -1;
    skin_parent.clear();
}

}  // namespace game
