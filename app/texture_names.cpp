#include "texture_names.h"

#include "render/texture2d.h"
#include "scene/director.h"

namespace player {

void TextureNames::loaded(const std::string& name) {
    const tide::Texture2D* texture = tide::Director::getInstance()->getTextureCache().getTextureForKey(name);
    if (!texture) return;
    // One entry a name keeps the table as small as the asset folder however often the cache
    // is emptied and filled again.
    if (auto old = byName_.find(name); old != byName_.end()) {
        if (auto entry = byTexture_.find(old->second); entry != byTexture_.end() && entry->second.name == name) {
            byTexture_.erase(entry);
        }
    }
    byName_[name] = texture;
    byTexture_[texture] = {name, texture->getPixelsWide(), texture->getPixelsHigh()};
}

std::string TextureNames::nameOf(const tide::Texture2D* texture) const {
    auto found = byTexture_.find(texture);
    if (found == byTexture_.end()) return {};
    const Entry& entry = found->second;
    bool same = texture->getPixelsWide() == entry.width && texture->getPixelsHigh() == entry.height;
    return same ? entry.name : std::string();
}

}  // namespace player
