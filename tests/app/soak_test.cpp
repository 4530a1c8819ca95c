// The soak: its checks catch what they are for, it reports what broke so that it replays,
// and the same seed plays the same run.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/store_keys.h"
#include "folder_test.h"
#include "headless_game.h"
#include "level/control_level.h"
#include "platform/log/log.h"
#include "platform/storage/key_value_store.h"
#include "services/advertisements.h"
#include "soak_checks.h"
#include "soak_ledger.h"

namespace game::testkit {
namespace {

// Starts a headless game on an in-memory store for each test, so nothing carries over between
// them. The ledger is declared after the game it is attached to and is therefore destroyed first.
class SoakChecksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        app::GameOptions options;
        options.store_path = ":memory:";
        game_ = app::HeadlessGame::start(options, {}, &error);
        ASSERT_TRUE(game_) << error;
        ledger_.attach(*game_);
    }
    Control_level& level() { return *game_->scene().level; }

    platform::log::Capture log_;
    std::unique_ptr<app::HeadlessGame> game_;
    app::SoakLedger ledger_;
};

// The cases share one balance that starts at 0, so their order matters. A change that is reported
// still counts: 10 + 12 + 1000 + 7 - 500 - 300 leaves 229 for the final charge.
TEST_F(SoakChecksTest, TheLedgerTakesWhatTheGamePaysAndChargesAndNothingElse) {
    const struct {
        std::int32_t change;
        const char* broken;  // empty when the change has a cause
    } cases[] = {
        {10, ""},    // a won level
        {12, ""},    // with two keys
        {1000, ""},  // a wheel segment
        {7, "granted 7 coins, an amount nothing in the game pays"},
        {-500, ""},  // the first random unlock
        {-300, "charged 300 coins while the next unlock costs 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        level().updateCoin(c.change);
        // Taking the findings also empties the list; otherwise the complaint about 7 coins would
        // show up again in the cases after it.
        std::vector<std::string> broken = ledger_.takeBroken(*game_);
        if (*c.broken)
            EXPECT_EQ(broken, std::vector<std::string>{c.broken});
        else
            EXPECT_TRUE(broken.empty()) << broken.front();
    }
    // A charge below nothing is caught even when its amount is a price.
    level().updateCoin(-500);
    // 229 - 500 gives -271. The amount itself is a valid price, so both complaints concern the
    // balance: one for the fall, one for where it stands.
    EXPECT_EQ(ledger_.takeBroken(*game_),
              (std::vector<std::string>{"the balance fell to -271", "the balance is -271"}));
}

// Calls the bound handler directly, bypassing ShowRewardedAd, so the reward is paid with no
// advertisement behind it. The ledger reports the code, 9, and still counts the reward.
TEST_F(SoakChecksTest, ARewardWithNoCompletedAdvertisementIsCaught) {
    Advertisements* ads = Advertisements::Instance();
    ASSERT_TRUE(ads);
    const auto handler = ads->reward_handlers.find(ads->TYPE_REWARD_SHOP_MORE_COIN);
    ASSERT_NE(handler, ads->reward_handlers.end());
    handler->second();
    EXPECT_EQ(ledger_.takeBroken(*game_),
              std::vector<std::string>{"reward 9 paid without a completed rewarded advertisement"});
    EXPECT_EQ(ledger_.rewards(), 1);
}

TEST_F(SoakChecksTest, TheStateChecksFindDoubledItemsCountersOutOfRangeAndAStoreApart) {
    // A fresh game must come out with no findings, or the list below would not prove that the
    // three edits caused them.
    EXPECT_EQ(app::brokenState(*game_), std::vector<std::string>{});
    // The new code differs in text from the owned "0_2" but shares id 0, which is what counts as a
    // double. This edit and the key count change only the game, the house only the store, so the
    // comparison is tried from both sides. Three edits give five findings because the first two
    // each break a rule of their own and also differ from the store.
    level().listMyCar.push_back("0_1");
    level().count_key = 4;
    game_->store().setInt(keys::cur_house, 3);
    EXPECT_EQ(
        app::brokenState(*game_),
        (std::vector<std::string>{
            "the owned outfits holds id 0 twice: 0_2,0_1", "the chest keys is 4, outside 0..3",
            "the store holds 0 under Pip_vale_cur_key, the game 4",
            "the store holds 3 under Pip_vale_cur_house, the game 0",
            "the store holds \"0_2\" under Pip_vale_my_baby, the game \"0_2,0_1\""}));
}

using SoakRunTest = FolderTest;

TEST_F(SoakRunTest, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    auto journal = [&](const std::string& name, const char* seed) {
        ToolRun r =
            run({"soak", "--attempts", "12", "--seed", seed, "--journal", (dir_ / name).string()});
        EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
        EXPECT_TRUE(r.out.ends_with("\n0 broken\n")) << r.out;
        return slurp(dir_ / name);
    };
    const std::string first = journal("first", "9");
    // Two empty journals would also be equal, so the first one must be seen to hold a coin entry
    // before the comparison means anything.
    EXPECT_NE(first.find("{\"key\":\"Pip_vale_coin\",\"int\":"), std::string::npos) << first;
    EXPECT_EQ(journal("again", "9"), first);
    EXPECT_NE(journal("other", "10"), first);
}

TEST_F(SoakRunTest, EachBrokenCheckIsPrintedWithWhatReplaysItAndFailsTheRun) {
    const std::string store = (dir_ / "store.db").string();
    {
        // The inner block closes the store before the tool opens the same file.
        auto saved = platform::KeyValueStore::open(store, nullptr);
        ASSERT_TRUE(saved);
        saved->setInt(keys::coin, -5);
    }
    // The balance is already negative when play begins, so the check fires at attempt 0, step 1,
    // and the printed command repeats the seed and attempt count given here.
    ToolRun r = run({"soak", "--attempts", "1", "--seed", "4", "--store", store});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find("broken: attempt 0 step 1 (replay: toytrails soak --seed 4 --attempts "
                         "1): the balance is -5\n"),
              std::string::npos)
        << r.out;
    // Timings and memory vary between runs, so only their form is matched; the broken count must
    // start with a digit from 1 to 9, which rules out zero.
    std::smatch figures;
    EXPECT_TRUE(std::regex_search(
        r.out, figures,
        std::regex(
            R"(\n1 attempts in [0-9.]+ s: [0-9.]+ attempts/s, peak memory [0-9.]+ MB\n([1-9][0-9]*) broken\n$)")))
        << r.out;
    // The store is the player's: without --write-store the soak played on a copy.
    EXPECT_EQ(platform::KeyValueStore::open(store, nullptr)->getInt(keys::coin, 0), -5);
}

}  // namespace
}  // namespace game::testkit
