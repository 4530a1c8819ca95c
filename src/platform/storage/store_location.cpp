#include "platform/storage/store_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/log/log.h"

namespace platform {
namespace {

constexpr const char* kDataFolder = "toytrails/";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// HOME is normally set; a service or a stripped environment may lack it, and the account
// database still knows the folder.
std::string homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        home = found->pw_dir;
    }
    return home;
}

}  // namespace

std::string userDataFile(const std::string& name) {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    const std::string data_home = environment("XDG_DATA_HOME");
    if (!data_home.empty() && data_home.front() == '/') return data_home + "/" + kDataFolder + name;
    const std::string home = homeFolder();
    if (home.empty()) {
        log::error("no home folder known for " + name + ": give its path on the command line");
        return {};
    }
    return home + "/.local/share/" + kDataFolder + name;
}

std::string defaultStorePath() {
    std::string explicit_path = environment("TOYTRAILS_STORE");
    if (!explicit_path.empty()) return explicit_path;
    return userDataFile("store.db");
}

std::string resolveStorePath(const std::string& cli_value) {
    return cli_value.empty() ? defaultStorePath() : cli_value;
}

}  // namespace platform
