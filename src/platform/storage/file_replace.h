#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` as the file at `path` so that the file is either the old one or the whole
// new one, whatever happens on the way (a full disk, a file-size limit, a kill): the bytes go
// to a new file in the same folder, every write, the sync and the close are checked, and
// only then is it renamed into place. A symbolic link at `path` is replaced, never followed
// onto the file it names, and a `path` that names something other than a regular file (a
// device, a pipe, a folder) is refused. False, with `error` set, when nothing was replaced.
bool replaceFile(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace platform
