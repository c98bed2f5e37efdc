/*
 * Makes a node from its file, places it and hands it to its parent, or logs and returns null
 * before anything is created when there is no parent. The pulse works on a node that already
 * exists and carries a tag by which it can be found while it runs.
 */
#include "NodeBuilders.h"

#include "ScreenMetrics.h"
#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "base/log.h"
#include "render/particle_system.h"
#include "scene/layer.h"
#include "scene/sprite.h"

namespace {

bool hasParent(const tide::Node* parent, const std::string& file) {
    if (!parent) tide::logMessage(tide::LogLevel::Error, "game", "\"%s\" has no parent to go on", file.c_str());
    return parent != nullptr;
}

}  // namespace

tide::Sprite* createSprite(tide::Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, file, tide::Vec2{x, y}, z);
}

tide::Sprite* createSprite(tide::Node* parent, const std::string& file, tide::Vec2 position, int z) {
    if (!hasParent(parent, file)) return nullptr;
    tide::Sprite* sprite = tide::Sprite::create(file);
    sprite->setPosition(position);
    // A child inherits its parent's scale, so scaling under an already scaled sprite would count
    // PX twice: with PX at 2, it would come out 4 times as wide.
    if (dynamic_cast<tide::Layer*>(parent)) sprite->setScale(PX(), PY());
    parent->addChild(sprite, z);
    return sprite;
}

tide::ParticleSystemQuad* AddParticle(tide::Node* parent, const char* file, tide::Vec2 position, bool stopNow,
                                      bool autoRemove, int z) {
    if (!hasParent(parent, file)) return nullptr;
    tide::ParticleSystemQuad* system = tide::ParticleSystemQuad::create(file);
    system->setPosition(position);
    parent->addChild(system, z);
    system->setAutoRemoveOnFinish(autoRemove);
    if (stopNow) system->stopSystem();
    return system;
}

void ScaleInOutEffectOnce(tide::Node* node) {
    // Both targets are absolute, so the node ends at (PX, PY) whatever scale it had before.
    tide::Action* pulse = tide::Sequence::create(tide::ScaleTo::create(0.2f, 1.1f * PX(), 1.1f * PY()),
                                                 tide::ScaleTo::create(0.2f, PX(), PY()));
    pulse->setTag(kScaleInOutOnceTag);
    node->runAction(pulse);
}
