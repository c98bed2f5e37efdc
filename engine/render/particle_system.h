// ParticleSystemQuad: a node that emits textured particles as a particle property list
// describes them (see particle_config.h for the format), drawn in one batch.
//
// The system starts emitting when it joins the running scene and lives by the scene's clock.
// Like the format's other readers it takes "sourcePositionx"/"sourcePositiony" as the node's
// position, so a file can place its emitter; setPosition afterwards moves it.
//
// Where particles go when the emitter moves (setPositionType):
//   FREE      particles stay where they were emitted in the window (trails, sparks);
//   RELATIVE  they stay where they were emitted within the emitter's parent;
//   GROUPED   they move with the emitter, as its children would.
//
// Randomness comes from a stream seeded from the shared sequence when the system is made,
// so a run with the same seed repeats.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/value.h"
#include "render/particle_emitter.h"
#include "render/texture2d.h"
#include "scene/node.h"

namespace tide {

class ParticleSystemQuad : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };

    // Reads the property list through the property-list reader. A file that is missing or
    // malformed is logged with its name and gives a system that emits nothing.
    static ParticleSystemQuad* create(const std::string& plistFile);
    // From a list already read; `sourceName` names it in log lines.
    static ParticleSystemQuad* create(const ValueMap& dictionary,
                                      const std::string& sourceName = "particles");
    ParticleSystemQuad() = default;

    // Stops emitting; the particles in flight live out their time.
    void stopSystem() { emitter_->stop(); }
    // Starts again from the beginning, with no particle left from before.
    void resetSystem() { emitter_->reset(); }
    bool isActive() const { return emitter_->isActive(); }
    std::size_t getParticleCount() const { return emitter_->particleCount(); }

    // When on, the system leaves its parent once it has stopped and its last particle died.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // The size particles end their life with (ParticleConfig::kSameAsStart keeps the start size).
    void setEndSize(float size) { emitter_->config().finishSize = size; }
    float getEndSize() const { return emitter_->config().finishSize; }

    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(BlendFunc blend) { emitter_->config().blend = blend; }
    BlendFunc getBlendFunc() const { return emitter_->config().blend; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    void configure(const ParticleConfig& config, const std::string& plistPath);
    Texture2D* loadTexture(const ParticleConfig& config, const std::string& plistPath) const;
    // The emitter's reference point now, in the space its position type keeps particles in.
    Vec2 currentOrigin() const;
    // Takes the origins particles remember into the node's space as it is now.
    AffineTransform originToNodeSpace() const;

    std::unique_ptr<ParticleEmitter> emitter_;
    RefPtr<Texture2D> texture_;
    PositionType positionType_ = PositionType::FREE;
    bool autoRemoveOnFinish_ = false;
    std::vector<Quad> quads_;
};

}  // namespace tide
