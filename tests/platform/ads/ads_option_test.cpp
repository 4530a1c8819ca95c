// The --ads option of the command line, run as the real binary.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tool_files.h"

namespace {

namespace fs = std::filesystem;
using game::testkit::quoted;
using game::testkit::slurp;

// A bad settings file costs nothing but one line: the tool still does its work.
TEST(AdsOption, AMalformedSettingsFileIsNamedAndTheToolRunsOnDefaults) {
    std::string pattern = ::testing::TempDir() + "ads-option-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path dir = pattern;
    std::ofstream(dir / "ads.json") << R"({"fill_delay": )";
    for (const char* tool : {"board", "simulate"}) {
        SCOPED_TRACE(tool);
        std::string command = quoted(TOYTRAILS_BINARY) + " " + tool + " --mode 0 --level 0 --ads " +
                              quoted((dir / "ads.json").string());
        if (std::string(tool) == "simulate") command += " --paths hint";
        command += " >" + quoted((dir / "out").string()) + " 2>" + quoted((dir / "err").string());
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_FALSE(slurp(dir / "out").empty());
        std::string err = slurp(dir / "err");
        EXPECT_NE(err.find((dir / "ads.json").string() + ": not valid JSON ("), std::string::npos)
            << err;
        EXPECT_NE(err.find("using the built-in test ad settings"), std::string::npos) << err;
    }
    fs::remove_all(dir);
}

}  // namespace
