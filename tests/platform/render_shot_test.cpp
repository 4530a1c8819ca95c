// `toytrails shot`, run as the real binary.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "folder_test.h"

namespace {

namespace fs = std::filesystem;

using ::game::testkit::quoted;
using ::game::testkit::slurp;

// Runs the command-line tool with real arguments and judges it by its exit code, its two output
// streams and the files it leaves in a test folder. Each test builds an argument list, passes it
// to shot, which stores the output in the fixture, and then reads the picture's size straight from
// the PNG bytes with the help of this big-endian reader. Accepted calls must write a picture of
// the right size and name it. Refused or failed ones must say what was wrong and leave neither a
// new picture nor a damaged old one.
std::uint32_t bigEndian(const std::string& bytes, size_t at) {
    std::uint32_t v = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the higher
    // bits. For 540 the bytes are 0, 0, 2, 28, which gives 2 * 256 + 28.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

class ShotToolTest : public ::game::testkit::FolderTest {
  protected:
    // Puts the subcommand in front of the arguments and returns the exit code. out_ and err_ hold
    // the output of the latest run only, so check them before the next call.
    int shot(std::vector<std::string> args, const std::string& shell_prefix = "") {
        args.insert(args.begin(), "shot");
        const auto tool = run(args, shell_prefix);
        out_ = tool.out;
        err_ = tool.err;
        return tool.exit_code;
    }

    std::string out_, err_;
};

TEST_F(ShotToolTest, WritesAPngOfTheAskedSizeAndNamesIt) {
    for (auto [size, w, h] : {std::tuple{"", 540u, 960u}, {"270x480", 270u, 480u}}) {
        fs::path png = dir_ / (std::string("frame") + size + ".png");
        std::vector<std::string> args{"--mode", "0", "--level", "0", "--at", "3", "--out", png};
        // The option is left out when the case carries no size text, so the tool's default of 540
        // by 960 is tested too.
        if (*size) args.insert(args.end(), {"--size", size});
        ASSERT_EQ(shot(args), 0) << err_;
        EXPECT_NE(out_.find(png.string()), std::string::npos) << out_;
        EXPECT_EQ(std::count(out_.begin(), out_.end(), '\n'), 1) << out_;
        std::string bytes = slurp(png);
        ASSERT_GT(bytes.size(), 24u);
        // The PNG signature starts with a byte that is not a letter, so the name begins at index
        // 1.
        EXPECT_EQ(bytes.substr(1, 3), "PNG");
        // A PNG has 8 signature bytes, then the length and type of its header chunk, 4 bytes each.
        // The width follows at 16 and the height at 20, hence the check for more than 24 bytes.
        EXPECT_EQ(bigEndian(bytes, 16), w);
        EXPECT_EQ(bigEndian(bytes, 20), h);
    }
}

TEST_F(ShotToolTest, BadSizesAndPathsAreRefusedWithExitCodeTwo) {
    fs::path png = dir_ / "x.png";
    const fs::path store = dir_ / "player.db";
    // The temporary stream closes at the end of the statement, leaving an existing store of zero
    // bytes. If a refused call wrote to it, the is_empty check below would notice.
    std::ofstream(store) << "";
    struct Case {
        std::vector<std::string> extra;
        std::string out;
        std::string named;  // what the message must mention
    };
    // The sizes cover a zero width, plain text, a side that is too large and a missing height. The
    // last path reaches a file beside the store through a "." step, so comparing the path texts
    // alone would not catch it.
    const Case cases[] = {
        {{"--size", "0x100"}, png, "0x100"},
        {{"--size", "wide"}, png, "wide"},
        {{"--size", "100x99999"}, png, "100x99999"},
        {{"--size", "100x"}, png, "100x"},
        {{}, (dir_ / "missing" / "x.png").string(), "missing"},
        {{}, dir_.string(), dir_.string()},
        {{"--paths", (dir_ / "none.json").string()}, png, "none.json"},
        {{}, "/dev/full", "/dev/full is not a regular file"},
        {{"--store", store.string()}, store.string(), "is the store"},
        {{"--store", store.string()}, (dir_ / "." / "player.db-wal").string(), "is the store"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--mode", "0", "--level", "0", "--at", "1", "--out", c.out};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(shot(args), 2) << c.named;
        EXPECT_NE(err_.find(c.named), std::string::npos) << err_;
        EXPECT_FALSE(fs::exists(png));
        EXPECT_TRUE(fs::is_empty(store));
    }
}

TEST_F(ShotToolTest, TheOldPictureStaysWholeWhenTheNewOneCannotBeWritten) {
    const fs::path png = dir_ / "frame.png";
    std::ofstream(png) << "the old picture";
    // A picture of this size is far past 8 KB; the tool must say so rather than die by the
    // signal or leave a cut file.
    EXPECT_EQ(shot({"--mode", "0", "--level", "0", "--at", "1", "--out", png}, "ulimit -f 8; "), 2);
    EXPECT_NE(err_.find("cannot write " + png.string()), std::string::npos) << err_;
    EXPECT_EQ(slurp(png), "the old picture");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    // The exact list also rules out a half-written temporary file left beside the picture.
    EXPECT_EQ(left, (std::vector<std::string>{"err", "frame.png", "out"}));
}

}  // namespace

// A screen of its own needs no level and no moment, but takes no size either; a level
// shot still needs all three.
TEST_F(ShotToolTest, TheCollectionScreenIsDrawnAtItsOwnSizeWithoutALevel) {
    fs::path png = dir_ / "collection.png";
    ASSERT_EQ(shot({"--screen", "collection", "--out", png}), 0) << err_;
    EXPECT_NE(out_.find(png.string()), std::string::npos) << out_;
    std::string bytes = slurp(png);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // Seven tiles of 90 pixels across, six rows of items and captions down.
    EXPECT_GT(bigEndian(bytes, 16), 7u * 90u);
    EXPECT_GT(bigEndian(bytes, 20), 6u * 90u);

    const struct {
        std::vector<std::string> args;
        std::string named;
    } refused[] = {
        {{"--screen", "garage", "--out", png}, "garage"},
        {{"--screen", "collection", "--size", "90x90", "--out", png}, "--size"},
        {{"--screen", "collection", "--lobby", "--out", png}, "--lobby"},
        {{"--screen", "chest", "--bonus", "--at", "1", "--out", png}, "--bonus"},
        {{"--screen", "collection", "--out", dir_ / "missing" / "c.png"}, "missing"},
        {{"--mode", "0", "--level", "0", "--out", png}, "--at"},
        {{"--mode", "0", "--at", "1", "--out", png}, "--level"},
        {{"--level", "0", "--at", "1", "--out", png}, "--mode"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.named);
        // Any failing exit code will do here; what counts is that the message names the option,
        // screen or folder that was refused.
        EXPECT_NE(shot(r.args), 0);
        EXPECT_NE(err_.find(r.named), std::string::npos) << err_;
    }
}

// The loading screen, the shop and each advertisement over a level take the asked size; an
// advertisement the network will not fill is a failure that says so, not a picture of the
// bare level.
TEST_F(ShotToolTest, TheLoadingScreenTheShopAndEachAdvertisementAreDrawnOrTheirAbsenceReported) {
    for (const char* screen : {"loading", "shop", "shop-houses", "interstitial", "rewarded",
                               "app-open", "banner", "mrec"}) {
        SCOPED_TRACE(screen);
        fs::path png = dir_ / (std::string(screen) + ".png");
        ASSERT_EQ(shot({"--screen", screen, "--at", "0.5", "--size", "270x480", "--out", png}), 0)
            << err_;
        // The closing bracket makes the match exact at the end: "shop)" is not found in
        // "shop-houses)".
        EXPECT_NE(out_.find(std::string(screen) + ")"), std::string::npos) << out_;
        std::string bytes = slurp(png);
        ASSERT_GT(bytes.size(), 24u);
        EXPECT_EQ(bigEndian(bytes, 16), 270u);
        EXPECT_EQ(bigEndian(bytes, 20), 480u);
    }
    const fs::path settings = dir_ / "ads.json";
    std::ofstream(settings)
        << R"({"fail_to_load": {"interstitial": "No fill.", "mrec": "No fill."}})";
    for (const char* screen : {"interstitial", "mrec"}) {
        SCOPED_TRACE(screen);
        fs::path png = dir_ / "unfilled.png";
        // Exit code 1 marks a picture that could not be made, unlike the 2 that the tests above
        // expect for bad sizes and paths.
        EXPECT_EQ(shot({"--ads", settings, "--screen", screen, "--out", png}), 1);
        EXPECT_NE(err_.find(std::string("showed no ") + screen), std::string::npos) << err_;
        EXPECT_FALSE(fs::exists(png));
    }
}
