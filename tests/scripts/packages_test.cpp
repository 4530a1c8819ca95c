// A fresh machine that installs scripts/packages.txt has every program the project runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs.h"

namespace game::testkit {
namespace {

TEST(Packages, EveryProgramThatIsRunComesFromAListedPackage) {
    const auto programs = listedPrograms();
    const auto packages = listedPackages();
    ASSERT_FALSE(programs.empty()) << "scripts/programs.txt lists nothing";
    ASSERT_FALSE(packages.empty()) << "scripts/packages.txt lists nothing";
    for (const std::string& name : programs) {
        auto fault = packagingFault(name, packages);
        EXPECT_FALSE(fault) << *fault;
    }
}

TEST(Packages, AMissingOrUnlistedProgramIsNamedWithWhatToDo) {
    const struct {
        std::string program;
        std::vector<std::string> packages;
        std::string says;
    } cases[] = {
        // Not installed anywhere: the check still ends with a message.
        {"toytrails-no-such-program", listedPackages(), "no such program"},
        // Installed, from a package the list lacks.
        {"cmake", {"xvfb"}, "comes from cmake, which no package"},
    };
    for (const auto& c : cases) {
        auto fault = packagingFault(c.program, c.packages);
        ASSERT_TRUE(fault) << c.program;
        EXPECT_EQ(fault->rfind(c.program + ": ", 0), 0u) << *fault;
        EXPECT_NE(fault->find(c.says), std::string::npos) << *fault;
    }
    // Essential packages are on every Debian system: the shell needs no listing.
    EXPECT_FALSE(packagingFault("sh", {}));
}

}  // namespace
}  // namespace game::testkit
