// TextureCache: every image file is decoded and uploaded once, then shared.
//
// addImage(name) resolves the name through tide::files() and keys the texture by the full
// path it found, so two names for one file share a texture and a file found in a newly
// mounted folder is a new texture. A name that cannot be found, or a file that does not
// decode, is logged once (with the name) and yields the empty texture; later requests for it
// stay quiet. Forgetting textures (removeAllTextures) never frees one that is still shown:
// sprites hold their own references.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "base/ref.h"
#include "render/image_codec.h"
#include "render/texture2d.h"

namespace tide {

class TextureCache {
public:
    // Called with the image name each time an image file is read and decoded into the cache.
    using LoadObserver = std::function<void(const std::string& name)>;

    // The texture for an image file, loading it on first use; never nullptr.
    Texture2D* addImage(const std::string& name);
    // Puts a decoded image in the cache under `key` (replacing what was there) and returns it.
    Texture2D* addImage(const Image& image, const std::string& key);

    // The cached texture for a file name or key, or nullptr when it is not loaded.
    Texture2D* getTextureForKey(const std::string& nameOrKey) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& nameOrKey);
    // Forgets every entry and every remembered failure.
    void removeAllTextures();
    // Forgets the textures that only the cache still holds.
    void removeUnusedTextures();

    std::size_t size() const { return textures_.size(); }
    // The bytes of pixels the cached textures hold on the device, four a pixel.
    std::size_t memoryBytes() const;
    // The cached textures that nothing but the cache holds, kept for the screens to come.
    Texture2D::Totals unusedTotals() const;
    void setLoadObserver(LoadObserver observer) { observer_ = std::move(observer); }

    // The shared empty texture given for images that could not be loaded.
    Texture2D* emptyTexture();

private:
    std::string keyFor(const std::string& nameOrKey) const;
    Texture2D* loadFile(const std::string& name, const std::string& fullPath);

    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::set<std::string> missingNames_;
    std::set<std::string> undecodablePaths_;
    RefPtr<Texture2D> empty_;
    LoadObserver observer_;
};

}  // namespace tide
