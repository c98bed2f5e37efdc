/*
 * Finds images by name or key and loads a file on the first miss. addImage() tries the string as a
 * key, then the path it resolves to, then the remembered failures, and only then calls loadFile(),
 * which reads, decodes, uploads and stores. The map holds a reference to each texture, so an entry
 * keeps its texture alive until a remove method erases it.
 */
#include "render/texture_cache.h"

#include "base/log.h"
#include "platform/file_lookup.h"
#include "platform/services.h"

namespace tide {

Texture2D* TextureCache::emptyTexture() {
    if (!empty_) empty_ = Texture2D::createEmpty();
    return empty_.get();
}

// An exact key wins over the file lookup. A string that resolves to no path comes back unchanged,
// and the caller's search then simply misses.
std::string TextureCache::keyFor(const std::string& nameOrKey) const {
    if (textures_.count(nameOrKey)) return nameOrKey;
    std::string path = files().fullPathForFilename(nameOrKey);
    return path.empty() ? nameOrKey : path;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return emptyTexture();
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();

    std::string fullPath = files().fullPathForFilename(name);
    if (fullPath.empty()) {
        // insert().second is true only when the name is new, which limits the log to one line. The
        // set never cuts the search short, so a file that turns up later is still found.
        if (missingNames_.insert(name).second) TIDE_LOG_ERROR("texture: image \"%s\" not found", name.c_str());
        return emptyTexture();
    }
    if (auto it = textures_.find(fullPath); it != textures_.end()) return it->second.get();
    // A path that failed once is not read again until removeAllTextures() clears the set.
    if (undecodablePaths_.count(fullPath)) return emptyTexture();
    return loadFile(name, fullPath);
}

Texture2D* TextureCache::loadFile(const std::string& name, const std::string& fullPath) {
    std::optional<std::string> bytes = files().readFile(fullPath);
    Image image;
    std::string error = "cannot be read";
    if (!bytes || !imageCodec().decode(*bytes, image, error)) {
        undecodablePaths_.insert(fullPath);
        TIDE_LOG_ERROR("texture: image \"%s\" (%s) %s", name.c_str(), fullPath.c_str(), error.c_str());
        return emptyTexture();
    }
    Texture2D* texture = Texture2D::createWithImage(image, fullPath);
    textures_[fullPath] = texture;
    // The texture is stored first, so an observer that asks for the same image gets it from the
    // cache instead of loading it again.
    if (observer_) observer_(name);
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    Texture2D* texture = Texture2D::createWithImage(image);
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& nameOrKey) const {
    auto it = textures_.find(keyFor(nameOrKey));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The search is by pointer through the whole map, so a texture stored under two keys loses
    // both entries.
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& nameOrKey) { textures_.erase(keyFor(nameOrKey)); }

void TextureCache::removeAllTextures() {
    textures_.clear();
    missingNames_.clear();
    undecodablePaths_.clear();
    // Sprites showing the old empty texture keep it by their own references; the next request
    // makes another.
    empty_ = nullptr;
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

std::size_t TextureCache::memoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures_) bytes += entry.second->memoryBytes();
    return bytes;
}

Texture2D::Totals TextureCache::unusedTotals() const {
    Texture2D::Totals unused;
    for (const auto& [key, texture] : textures_) {
        // A count of 1 is the map's own reference. Empty textures are left out as in
        // Texture2D::liveTotals(), because Director::holdings() subtracts these figures from
        // those.
        if (texture->getReferenceCount() > 1 || texture->isEmpty()) continue;
        ++unused.textures;
        unused.bytes += texture->memoryBytes();
    }
    return unused;
}

}  // namespace tide
