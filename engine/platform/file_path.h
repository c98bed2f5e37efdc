// Plain string operations on '/'-separated paths, shared by every file lookup.
#pragma once

#include <optional>
#include <string>

namespace tide {

// Joins a folder and a name with exactly one '/' between them.
std::string joinPath(const std::string& folder, const std::string& name);

bool isAbsolutePath(const std::string& path);

// The folder part of a path, without the trailing '/' ("a/b.txt" -> "a", "b.txt" -> ".").
std::string parentFolder(const std::string& path);

// A relative asset name in its plain form ("./a//b.png" -> "a/b.png"), or nothing when the
// name is empty, holds a NUL byte, names a folder, or climbs out of the folder it is looked
// up in ("../x", "a/../../x"). Asset names come from data files and from the host, so a
// name alone must never reach a file outside the search paths.
std::optional<std::string> containedRelativeName(const std::string& name);

}  // namespace tide
