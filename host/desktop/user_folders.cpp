/*
 * Finds the pictures folder from the environment and the user-dirs file. userPicturesFolder tries
 * one source after another and hands the file's text to userDirsEntry, which parses it without
 * touching the disk or the environment. A source that gives nothing shows as a null pointer or an
 * empty string, and the next one is tried.
 */
#include "desktop/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/file_path.h"

namespace host {

namespace {

// A relative value counts as unset. The pointer belongs to the environment, so callers copy it
// into a string.
const char* absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && tide::isAbsolutePath(value) ? value : nullptr;
}

// A file that cannot be opened yields an empty text, in which userDirsEntry then finds no key.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shell-quoted value of a user-dirs line: "..." with \" \\ \$ \` escapes.
std::string unquoted(std::string_view value) {
    if (value.size() < 2 || value.front() != '"') return {};
    std::string plain;
    for (std::size_t i = 1; i < value.size(); ++i) {
        char c = value[i];
        if (c == '"') return plain;
        // The quote test above comes first, so an escaped quote is added here instead of ending
        // the value: "a\"b" gives a"b.
        if (c == '\\' && i + 1 < value.size()) c = value[++i];
        plain += c;
    }
    return {};  // no closing quote
}

// A lone "/" is kept, while "/home/u//" becomes "/home/u".
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string userDirsEntry(const std::string& text, const std::string& key, const std::string& home) {
    std::string found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::string_view rest(line);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        // The "=" must follow the key directly, which rules out longer names such as
        // XDG_PICTURES_DIR_OLD.
        if (!rest.starts_with(key) || rest.substr(key.size(), 1) != "=") continue;
        std::string value = unquoted(rest.substr(key.size() + 1));
        if (value.starts_with("$HOME")) {
            // Skips the five characters of "$HOME". With home "/home/u", "$HOME/Bilder" becomes
            // "/home/u/Bilder", while "$HOMEWORK" is passed over.
            std::string_view after = std::string_view(value).substr(5);
            if (home.empty() || !(after.empty() || after.front() == '/')) continue;
            value = home + std::string(after);
        }
        // A skipped line leaves the result of an earlier valid one in place.
        if (!tide::isAbsolutePath(value)) continue;
        value = withoutTrailingSlashes(value);
        // The last line naming the key is the one that counts, as in the shell.
        found = value == withoutTrailingSlashes(home) ? std::string() : value;
    }
    return found;
}

std::string userPicturesFolder() {
    if (const char* pictures = absoluteVariable("XDG_PICTURES_DIR")) return pictures;
    const char* home = absoluteVariable("HOME");
    std::string config = absoluteVariable("XDG_CONFIG_HOME") ? absoluteVariable("XDG_CONFIG_HOME")
                         : home                             ? tide::joinPath(home, ".config")
                                                            : std::string();
    if (!config.empty()) {
        std::string named = userDirsEntry(readText(tide::joinPath(config, "user-dirs.dirs")), "XDG_PICTURES_DIR",
                                          home ? home : "");
        if (!named.empty()) return named;
    }
    return home ? tide::joinPath(home, "Pictures") : std::string();
}

}  // namespace host
