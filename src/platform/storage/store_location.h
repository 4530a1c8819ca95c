#pragma once

#include <string>

namespace platform {

// Where the player's store lives when nothing is given on the command line:
// $TOYTRAILS_STORE when set and non-empty, else $XDG_DATA_HOME/toytrails/store.db when
// XDG_DATA_HOME is an absolute path, else <home>/.local/share/toytrails/store.db.
// Empty (and logged) when no home folder can be found at all.
std::string defaultStorePath();

// A file of the game's own in the user data folder (the store's folder):
// $XDG_DATA_HOME/toytrails/NAME or <home>/.local/share/toytrails/NAME; empty (and logged)
// without a home folder.
std::string userDataFile(const std::string& name);

// The `--store PATH` value wins when non-empty.
std::string resolveStorePath(const std::string& cli_value);

}  // namespace platform
