// Review pictures: the screens put together from the generated files at the positions the game
// gives them, so that misplaced parts (an eye beside its socket, lips off the mouth) show at once.
#pragma once

#include <filesystem>

namespace assets {

// Reads the images from `assetFolder` and writes one "composite-SCREEN.png" per screen into
// `folder`. Returns false when a picture cannot be written.
bool writeComposites(const std::filesystem::path& assetFolder, const std::filesystem::path& folder);

// The levels that have several pictures of their own (spa_composites.cpp,
// hair_salon_composites.cpp), called by writeComposites.
bool writeSpaComposites(const std::filesystem::path& assetFolder,
                        const std::filesystem::path& folder);
bool writeHairSalonComposites(const std::filesystem::path& assetFolder,
                              const std::filesystem::path& folder);

}  // namespace assets
