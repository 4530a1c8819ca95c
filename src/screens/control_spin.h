#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_types.h"
#include "core/item_codes.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace platform {
class HttpClient;
struct HttpResponse;
}  // namespace platform

namespace game {

class ItemPicture;

// The daily wheel: one free spin per calendar day of network time and one more after a
// rewarded advertisement. Eight segments, six of coins and two carrying a featured house and
// a featured outfit the player does not own yet; each spin lands on the next segment of a
// fixed cycle, and only the number of full turns is left to chance.
class Control_spin : public Behaviour {
  public:
    static inline Control_spin* Instant = nullptr;

    // Where the world time is asked for: the server's base URL followed by this path.
    static constexpr std::string_view kTimePath = "/api/timezone/Asia/Bangkok";
    // Where each segment comes to rest, in degrees about the wheel's z axis.
    static constexpr std::array<float, 8> kSegmentAngles = {112.5f, 157.5f, 202.5f, -112.5f,
                                                            22.5f,  -67.5f, -22.5f, 67.5f};
    // What each segment pays: coins, or the featured house (-1) or outfit (-2). Each item
    // pays on the segment after which it is drawn anew, so a won item never stays featured:
    // the house on segment 6 and the outfit on segment 7, the last of the cycle.
    static constexpr std::array<std::int32_t, 8> list_reward = {50,  100,  20, 200,
                                                                500, 1000, -1, -2};
    static constexpr std::int32_t kHouseSegment = 6;
    static constexpr std::int32_t kOutfitSegment = 7;
    static_assert(list_reward[kHouseSegment] == -1 && list_reward[kOutfitSegment] == -2);
    static constexpr std::int32_t kNothingToFeature = 100;
    // Paid instead of a house or an outfit once every candidate is owned.
    static constexpr std::int32_t kHouseConsolation = 1500;
    static constexpr std::int32_t kOutfitConsolation = 2000;

    struct dataReceive {
        std::string unixtime;
    };
    dataReceive data;

    GameObject* Rotate_Circle = nullptr;
    GameObject* Notice = nullptr;
    GameObject* btn_spin = nullptr;
    GameObject* btn_reward_spin = nullptr;
    GameObject* txt_comeback = nullptr;
    GameObject* txt_waiting = nullptr;  // up until the network time has come
    GameObject* txt_no_date = nullptr;  // the time service answered with no usable time
    GameObject* reward_coin = nullptr;
    GameObject* reward_skin = nullptr;
    platform::Text* txt_coin_ = nullptr;
    ItemPicture* reward_item = nullptr;  // the won house or outfit, in the item prize panel
    ItemPicture* item_house = nullptr;   // the featured house, on its segment
    ItemPicture* item_baby = nullptr;    // the featured outfit, on its segment
    GameObject* parent_item_house = nullptr;
    GameObject* parent_item_baby = nullptr;
    std::vector<std::int32_t> list_baby_ani = {21, 20, 19, 18, 14, 13, 12, 11, 10, 9};
    std::vector<std::int32_t> list_id_house = {11, 10, 9, 8, 7, 6, 5};

    // The world-time service: none leaves the wheel waiting with no spin offered.
    platform::HttpClient* http = nullptr;
    std::string time_server;

    Control_spin() { Instant = this; }
    ~Control_spin() override;

    void onEnable() override;
    void onDisable() override;

    // The lobby's wheel button, and the wheel's close button.
    void OpenSpin();
    void CloseSpin();

    void startGet();
    void startSpin(bool isReward);
    void onSpinWithReard();
    void onSucessRewardSpinNow();
    // The day check for a network time in seconds since 1970-01-01 00:00 UTC.
    void parserData(std::int64_t unixtime);

    // What the tests and the tools read back.
    std::int32_t segment() const { return stt_reward; }
    bool rotating() const { return is_rotate; }
    std::int32_t dayOfMonth() const { return save_day_get; }
    float targetAngle() const { return target_angle; }

  private:
    // Which spin the day still offers, once a network time has come; none when the answer
    // held no time, until the wheel is opened again.
    enum class Offer { Waiting, NoDate, Free, AfterAd, ComeBack };

    Routine getTime();
    bool handleReply(const platform::HttpResponse& reply);
    void showOffer(Offer offer);
    bool today(std::int32_t stored) const;
    void endSpin(bool isReward);
    void closeNotice();
    void payPrize(std::int32_t p);
    void showCoins(std::int32_t coins);
    bool stillFeatured(ItemKind kind, std::int32_t id) const;
    void showFeatured();
    void drawFeaturedHouse();
    void drawFeaturedBaby();

    std::int32_t stt_reward = 0;
    bool is_rotate = false;
    std::int32_t save_day_get = 0;
    std::int32_t save_date_get = 0;  // the whole date, as year * 10000 + month * 100 + day
    Offer offer = Offer::Waiting;
    bool notice_open = false;  // a paid prize is on show
    float target_angle = 0;
};

}  // namespace game
