/*
 * Wraps a ParticleEmitter in a scene node: creation reads a configuration, places the node, seeds
 * the emitter and finds a texture. After that, update() runs the simulation and draw() turns the
 * live particles into textured quads sent in one call. Both rely on configure() having made the
 * emitter, which each create() sees to before returning the node. The position type ties the two
 * together: currentOrigin() records where the emitter was in some space, and originToNodeSpace()
 * brings that point back from the same space.
 */
#include "render/particle_system.h"

#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "platform/file_lookup.h"
#include "platform/file_path.h"
#include "platform/property_list.h"
#include "platform/services.h"
#include "render/image_codec.h"
#include "render/texture_cache.h"
#include "render/textured_quad.h"
#include "scene/director.h"

namespace tide {

namespace {

TextureCache& textures() { return Director::getInstance()->getTextureCache(); }

// Each system takes two numbers from the shared sequence, so the order in which systems are
// created decides their seeds.
uint64_t seedFromSharedSequence() { return (static_cast<uint64_t>(random32()) << 32) | random32(); }

std::string fileNamePart(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

uint8_t channel(float value, uint8_t node) {
    // Half intensity on a node channel of 200 gives 100. The emitter keeps colours within 0 to 1,
    // so the product stays within 0 to 255 and fits the cast.
    return static_cast<uint8_t>(std::lround(value * static_cast<float>(node)));
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    ParticleSystemQuad* system = createInitialized<ParticleSystemQuad>();
    system->configure(readParticleConfig(readValueMapFromFile(plistFile), plistFile),
                      files().fullPathForFilename(plistFile));
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::create(const ValueMap& dictionary, const std::string& sourceName) {
    ParticleSystemQuad* system = createInitialized<ParticleSystemQuad>();
    // With no path there is no folder to search, so loadTexture() skips the lookup beside the
    // list.
    system->configure(readParticleConfig(dictionary, sourceName), "");
    return system;
}

void ParticleSystemQuad::configure(const ParticleConfig& config, const std::string& plistPath) {
    ParticleConfig placed = config;
    // The file's source position places the node; particles start from the node's origin.
    setPosition(config.sourcePosition);
    // Left in place, the source position would count twice, once in the node's position and once
    // in each particle. Its variance stays, so particles still spread around the node.
    placed.sourcePosition = {};
    emitter_ = std::make_unique<ParticleEmitter>(placed, seedFromSharedSequence());
    // Stopped and without particles, such a system meets the conditions for auto-removal in
    // update() instead of waiting there as active.
    if (config.maxParticles == 0) emitter_->stop();
    texture_ = loadTexture(config, plistPath);
    quads_.reserve(static_cast<std::size_t>(config.maxParticles));
}

// The texture is looked up by its name, then beside the property list, then taken from the
// image embedded in the list.
Texture2D* ParticleSystemQuad::loadTexture(const ParticleConfig& config, const std::string& plistPath) const {
    const std::string& name = config.textureFileName;
    if (Texture2D* cached = textures().getTextureForKey(name); cached && !name.empty()) return cached;
    if (!name.empty() && files().isFileExist(name)) return textures().addImage(name);
    if (!plistPath.empty() && !name.empty()) {
        // Only the last part of the name is kept: "art/fire.png" named by "fx/fire.plist" is
        // sought as "fx/fire.png".
        std::string beside = joinPath(parentFolder(plistPath), fileNamePart(name));
        if (files().isFileExist(beside)) return textures().addImage(beside);
    }
    if (!config.textureImage.empty()) {
        Image image;
        std::string error;
        if (imageCodec().decode(config.textureImage, image, error)) {
            return textures().addImage(image, name.empty() ? plistPath + "#textureImageData" : name);
        }
        TIDE_LOG_ERROR("particles \"%s\": the embedded texture does not decode (%s)", plistPath.c_str(),
                       error.c_str());
        return textures().emptyTexture();
    }
    // Not found anywhere: the cache says so, naming the image.
    return textures().addImage(name);
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    // Null is replaced because draw() calls texture_ without a check.
    texture_ = texture ? texture : textures().emptyTexture();
}

void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Outside the running scene no updates arrive, so emission and particles freeze; the emitter keeps
// its state and carries on when the node enters again.
void ParticleSystemQuad::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

Vec2 ParticleSystemQuad::currentOrigin() const {
    switch (positionType_) {
        case PositionType::FREE:
            return convertToWorldSpace(Vec2{});
        case PositionType::RELATIVE:
            return getNodeToParentTransform().apply(Vec2{});
        case PositionType::GROUPED:
            break;
    }
    return {};
}

// The counterpart of currentOrigin(), so both switches must use the same space for each type. A
// FREE particle emitted with the node at (100, 50) has its origin at (−30, 0) once the node,
// unrotated and unscaled, stands at (130, 50); that offset keeps it in place on screen.
AffineTransform ParticleSystemQuad::originToNodeSpace() const {
    switch (positionType_) {
        case PositionType::FREE:
            return getWorldToNodeTransform();
        case PositionType::RELATIVE:
            return getParentToNodeTransform();
        case PositionType::GROUPED:
            break;
    }
    return AffineTransform::scale(0, 0);  // every particle is anchored at the node's origin
}

void ParticleSystemQuad::update(float dt) {
    emitter_->update(dt, currentOrigin());
    // Checked after the emitter's step, so the node leaves in the same update in which its last
    // particle dies.
    if (autoRemoveOnFinish_ && !emitter_->isActive() && emitter_->particleCount() == 0 && getParent()) {
        unscheduleUpdate();
        // Leaving the parent may drop the last reference while this update is still running;
        // the autorelease pool lets the node go at the end of the frame instead.
        retain();
        removeFromParent();
        autorelease();
    }
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& transform) {
    if (emitter_->particleCount() == 0 || texture_->isEmpty()) return;
    const TextureCoords uv =
        textureCoordsFor(*texture_, Rect(Vec2{}, texture_->getContentSize()), false, false);
    const Color3B tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    const AffineTransform toNode = originToNodeSpace();
    quads_.clear();
    for (const Particle& p : emitter_->particles()) {
        const Color4B color(channel(p.color.r, tint.r), channel(p.color.g, tint.g),
                            channel(p.color.b, tint.b), channel(p.color.a, opacity));
        // The offset is added after the origin is transformed, so it is measured along the node's
        // axes as they are now.
        const Vec2 centre = toNode.apply(p.origin) + p.position;
        // Particle to node: centre the square on the particle and spin it, clockwise.
        const AffineTransform place = AffineTransform::translation(-p.size / 2, -p.size / 2)
                                          .followedBy(AffineTransform::rotationClockwise(p.spin))
                                          .followedBy(AffineTransform::translation(centre.x, centre.y))
                                          .followedBy(transform);
        quads_.push_back(makeQuad(place, Size(p.size, p.size), uv, color));
    }
    renderer.drawQuads(texture_->getName(), emitter_->config().blend, ColorMask::ALL, quads_.data(),
                       quads_.size());
}

}  // namespace tide
