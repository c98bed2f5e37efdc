/*
 * Builds a node bound to one texture and guards what is added to it. Both factories end in
 * createWithTexture, where a null texture is replaced by the cache's empty one.
 */
#include "scene/sprite_batch_node.h"

#include "base/log.h"
#include "scene/director.h"
#include "scene/sprite.h"

namespace tide {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, std::size_t capacity) {
    return createWithTexture(Director::getInstance()->getTextureCache().addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, std::size_t capacity) {
    SpriteBatchNode* batch = createInitialized<SpriteBatchNode>();
    batch->texture_ = texture ? texture : Director::getInstance()->getTextureCache().emptyTexture();
    batch->reserveChildren(capacity);
    return batch;
}

void SpriteBatchNode::addChild(Node* child, int z, int tag) {
    // The cast yields null for a null child as well as for another node type, so both are refused
    // here, which is why the log checks child before reading its tag.
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite || sprite->getTexture() != texture_.get()) {
        TIDE_LOG_ERROR("sprite batch: only sprites of the batch's texture can be added (tag %d)",
                       child ? child->getTag() : kInvalidTag);
        return;
    }
    Node::addChild(child, z, tag);
}

}  // namespace tide
