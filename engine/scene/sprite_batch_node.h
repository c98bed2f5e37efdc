// SpriteBatchNode: a parent for many sprites cut from one texture. Its sprite children share
// its texture, so they draw as consecutive quads that the renderer sends in one draw call.
#pragma once

#include <string>

#include "render/texture2d.h"
#include "scene/node.h"

namespace tide {

class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file, std::size_t capacity = 0);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, std::size_t capacity = 0);

    Texture2D* getTexture() const { return texture_.get(); }

    // Only sprites of the batch's texture belong here; anything else is refused (logged).
    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;

private:
    RefPtr<Texture2D> texture_;
};

}  // namespace tide
