// The program's icon for a desktop's menus and task bar: Shellora smiling out of a rounded
// square of sea, drawn at each size rather than scaled, so that the small ones stay clear.
#pragma once

#include <filesystem>
#include <vector>

namespace assets {

// The sizes in pixels a desktop's icon theme looks for.
inline const std::vector<int> kAppIconSizes = {16, 24, 32, 48, 64, 128, 256, 512};

// Writes FOLDER/NxN/apps/shellora.png for each of kAppIconSizes, as the hicolor icon theme
// lays them out; false (and says why on stderr) when one cannot be written.
bool writeAppIcons(const std::filesystem::path& folder);

}  // namespace assets
