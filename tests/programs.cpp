/*
 * Decides whether a program comes from the listed Debian packages by asking dpkg which package
 * owns its file. packagingFault finds the file in the system directories, namesOf gives the paths
 * it may be registered under, and owners looks each of them up; one owner that is installed with
 * the list or essential settles the matter. The dpkg questions go through output, which gives back
 * empty text when a command fails, so a failure reads as "no owner" or "no dependency". The list
 * readers parse plain text files afresh on each call, and nothing is cached.
 */
#include "programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tool_files.h"

namespace game::testkit {

namespace {

namespace fs = std::filesystem;

// Where Debian packages install programs; one found only elsewhere came from no package.
constexpr std::array<const char*, 4> kSystemDirectories = {"/usr/sbin", "/usr/bin", "/sbin",
                                                           "/bin"};

// Text of blanks alone gives an empty string. Newlines are not stripped, since callers split lines
// first. For " a b\r" the first kept index is 1 and the last is 3, so 3 characters remain: "a b".
std::string trimmed(const std::string& s) {
    size_t from = s.find_first_not_of(" \t\r");
    if (from == std::string::npos) return "";
    return s.substr(from, s.find_last_not_of(" \t\r") - from + 1);
}

// What a command prints on its standard output; its errors are dropped.
std::string output(const std::string& command) {
    std::string out;
    // The command goes through the shell, so callers must quote each argument that is not fixed
    // text.
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    std::array<char, 256> buffer{};
    size_t n;
    // The buffer is not null-terminated, so exactly the number of bytes read is appended.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

// The packages that `dpkg -S` says own a path. Its lines read "pkg[, pkg...]: path", with
// "diversion by ..." lines before them for diverted files such as /bin/sh.
std::vector<std::string> owners(const fs::path& path) {
    std::vector<std::string> found;
    std::string lines = output("dpkg -S " + quoted(path.string()));
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        std::string line = lines.substr(start, end == std::string::npos ? end : end - start);
        // The start moves on before the line is judged, so that a skipped line cannot be read
        // again for ever.
        start = end == std::string::npos ? lines.size() : end + 1;
        // The split needs the colon and the space together, because a package name may carry an
        // architecture after a bare colon, as in "libc6:amd64: /path".
        size_t colon = line.find(": ");
        if (line.rfind("diversion by ", 0) == 0 || colon == std::string::npos) continue;
        std::string names = line.substr(0, colon);
        for (size_t from = 0; from <= names.size();) {
            size_t comma = names.find(',', from);
            // At the last name there is no comma, and the huge length that results makes substr
            // take the rest. "coreutils, libc6:amd64" gives "coreutils" and then, with the
            // architecture cut off below, "libc6", which can be compared with the plain names of
            // the list.
            std::string name = trimmed(names.substr(from, comma - from));
            if (size_t arch = name.find(':'); arch != std::string::npos) name.resize(arch);
            if (!name.empty()) found.push_back(name);
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
    }
    return found;
}

// The single quotes keep the shell from expanding ${Essential} itself. The format ends without a
// newline, so the answer can be compared whole; an unknown package prints nothing and counts as
// not essential.
bool essential(const std::string& package) {
    return output("dpkg-query -W -f='${Essential}' " + quoted(package)) == "yes";
}

// The listed packages and those they depend on outright (alternatives "a | b" do not count:
// either may be the one installed), as installed here.
std::vector<std::string> installedWith(const std::vector<std::string>& packages) {
    // Dependencies are followed one level deep: what a dependency itself depends on is not added.
    std::vector<std::string> all = packages;
    // The format's last comma keeps one package's final dependency apart from the next package's
    // first. Empty fields then leave empty items, which the loop skips.
    std::string command = "dpkg-query -W -f='${Pre-Depends},${Depends},'";
    for (const std::string& package : packages) command += " " + quoted(package);
    std::string depends = output(command);
    for (size_t from = 0; from < depends.size();) {
        size_t comma = depends.find(',', from);
        std::string item = trimmed(depends.substr(from, comma - from));
        from = comma == std::string::npos ? depends.size() : comma + 1;
        if (item.empty() || item.find('|') != std::string::npos) continue;
        // Cuts off a version or an architecture: "libc6 (>= 2.34)" becomes "libc6" and
        // "python3:any" becomes "python3". A bare name has neither and keeps its length.
        item.resize(std::min(item.find_first_of(" :("), item.size()));
        all.push_back(item);
    }
    return all;
}

// The program's path and every path its symbolic links lead through, each also under the
// other name that merged /usr gives it (/bin/sh and /usr/bin/sh are one file, but dpkg
// knows only the name the package shipped).
std::vector<fs::path> namesOf(fs::path path) {
    std::vector<fs::path> names;
    // The limit ends the walk when links lead round in a circle.
    for (int hops = 0; hops < 16; ++hops) {
        names.push_back(path);
        std::string s = path.string();
        if (s.rfind("/usr/", 0) == 0)
            names.push_back(s.substr(4));
        else
            names.push_back("/usr" + s);
        std::error_code error;
        if (!fs::is_symlink(path, error)) break;
        fs::path target = fs::read_symlink(path, error);
        if (error) break;
        // A relative target counts from the link's own directory. A link /usr/bin/x to "../lib/x"
        // gives /usr/bin/../lib/x, which is then normalised to /usr/lib/x because dpkg compares
        // paths as text.
        path = target.is_absolute() ? target : path.parent_path() / target;
        path = path.lexically_normal();
    }
    return names;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

std::vector<std::string> listedLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Without a '#' the whole line is kept; a line that holds only a comment becomes empty and
        // is dropped.
        line = trimmed(line.substr(0, line.find('#')));
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> listedPrograms() {
    return listedLines(std::string(TOYTRAILS_SCRIPTS) + "/programs.txt");
}

std::vector<std::string> listedPackages() {
    return listedLines(std::string(TOYTRAILS_SCRIPTS) + "/packages.txt");
}

// The failure does not stop the test: the name is returned either way, so calls can stand directly
// inside a command.
std::string program(const std::string& name) {
    auto listed = listedPrograms();
    if (std::find(listed.begin(), listed.end(), name) == listed.end())
        ADD_FAILURE() << name << " is run by a test but not listed in scripts/programs.txt";
    return name;
}

std::optional<std::string> packagingFault(const std::string& name,
                                          const std::vector<std::string>& packages) {
    std::optional<fs::path> found;
    for (const char* dir : kSystemDirectories) {
        fs::path candidate = fs::path(dir) / name;
        std::error_code error;
        // The existence check follows links, so a dangling link does not count as an installed
        // program.
        if (fs::exists(candidate, error) && !fs::is_directory(candidate, error)) {
            found = candidate;
            break;
        }
    }
    if (!found)
        return name + ": no such program in /usr/sbin, /usr/bin, /sbin or /bin, where Debian " +
               "packages put them; install its package and list it in scripts/packages.txt";
    const std::vector<std::string> installed = installedWith(packages);
    std::vector<std::string> unlisted;
    for (const fs::path& path : namesOf(*found))
        for (const std::string& owner : owners(path)) {
            // The list is searched first because asking whether a package is essential starts
            // another process.
            if (std::find(installed.begin(), installed.end(), owner) != installed.end() ||
                essential(owner))
                return std::nullopt;
            // Several names of one file can lead to the same package, which the message should
            // name once.
            if (std::find(unlisted.begin(), unlisted.end(), owner) == unlisted.end())
                unlisted.push_back(owner);
        }
    if (unlisted.empty())
        return name + ": " + found->string() + " belongs to no Debian package (dpkg -S)";
    return name + ": " + found->string() + " comes from " + joined(unlisted) +
           ", which no package of scripts/packages.txt is or depends on";
}

}  // namespace game::testkit
