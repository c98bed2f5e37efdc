// Texts a host might pass to the game's callbacks that the game must take calmly: empty, huge,
// not a number, a number out of range or with words around it, a format string, and bytes that
// are not UTF-8 (the JNI bridge hands on what the host's strings convert to).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace player {

// The odd texts, the two huge ones `hugeLength` bytes long.
std::vector<std::string> oddHostArguments(std::size_t hugeLength);

}  // namespace player
