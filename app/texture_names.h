// The image file each texture on screen was loaded from, so that what the finger lands on can
// be told by name ("Setting_share.png") rather than by a pointer.
//
// The texture cache reports every image it loads; this keeps the latest texture of each name.
// A texture the cache no longer holds may later share its address with a new one, so an entry
// is trusted only while the texture at that address still has the size it was loaded with.
#pragma once

#include <map>
#include <string>

namespace tide {
class Texture2D;
}

namespace player {

class TextureNames {
public:
    // The cache has just loaded the image file `name`.
    void loaded(const std::string& name);
    // The image name of `texture`; empty when it did not come from a file (a render texture).
    std::string nameOf(const tide::Texture2D* texture) const;

private:
    struct Entry {
        std::string name;
        int width = 0;
        int height = 0;
    };

    std::map<std::string, const tide::Texture2D*> byName_;
    std::map<const tide::Texture2D*, Entry> byTexture_;
};

}  // namespace player
