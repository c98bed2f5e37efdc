/*
 * Turns a key/value map into a ParticleConfig in one pass, fetching values through Reader, which
 * supplies fallbacks and keeps non-finite numbers out. Small read functions handle the values that
 * need judgement, such as the particle count, the blend factors and the embedded image. They log a
 * bad value and return a substitute, so readParticleConfig() has no failure path of its own. Order
 * matters in one place: the emission rate is worked out from the particle count and lifespan
 * already stored in the configuration.
 */
#include "render/particle_config.h"

#include <algorithm>
#include <cmath>

#include "base/base64.h"
#include "base/log.h"
#include "base/zlib_inflate.h"

namespace tide {

namespace {

// Holds references to the map and the source name, not copies, so a Reader must not outlive
// either; here it lives on the stack of readParticleConfig().
class Reader {
public:
    Reader(const ValueMap& map, const std::string& source) : map_(map), source_(source) {}

    // A number that is not finite reads as 0, with a line in the log.
    float number(const char* key, float fallback = 0.0f) const {
        const Value& value = valueForKey(map_, key);
        if (value.isNull()) return fallback;
        float number = value.asFloat();
        if (std::isfinite(number)) return number;
        TIDE_LOG_WARN("particles \"%s\": %s is not a number", source_.c_str(), key);
        // A present but non-finite value gives 0 even when the key has a fallback: a NaN
        // "minRadius" reads as radius 0, not as kSameAsStart.
        return 0.0f;
    }
    // A whole number, as Value reads it: a fraction is cut off and a number beyond int's range
    // is held at its end, so a wild value stays a wrong value rather than an undefined cast.
    int whole(const char* key, int fallback = 0) const {
        const Value& value = valueForKey(map_, key);
        return value.isNull() ? fallback : value.asInt();
    }
    Vec2 vec2(const char* xKey, const char* yKey) const { return {number(xKey), number(yKey)}; }
    Color4F color(const std::string& prefix, float fallback) const {
        // The fallback goes to each channel on its own, so a colour that lists only Red still gets
        // the other three. Variances are clamped as colours are: 1.5 becomes 1 and −0.2 becomes 0.
        return {std::clamp(number((prefix + "Red").c_str(), fallback), 0.0f, 1.0f),
                std::clamp(number((prefix + "Green").c_str(), fallback), 0.0f, 1.0f),
                std::clamp(number((prefix + "Blue").c_str(), fallback), 0.0f, 1.0f),
                std::clamp(number((prefix + "Alpha").c_str(), fallback), 0.0f, 1.0f)};
    }
    std::string text(const char* key) const { return valueForKey(map_, key).asString(); }
    const Value& value(const char* key) const { return valueForKey(map_, key); }
    bool has(const char* key) const { return map_.count(key) != 0; }
    const std::string& source() const { return source_; }

private:
    const ValueMap& map_;
    const std::string& source_;
};

bool isBlendFactor(int factor) {
    // GL numbers the other factors consecutively from SRC_COLOR to ONE_MINUS_DST_COLOR, so one
    // range check covers them. SRC_ALPHA_SATURATE lies just past the range and is refused.
    return factor == blend::ZERO || factor == blend::ONE ||
           (factor >= static_cast<int>(blend::SRC_COLOR) &&
            factor <= static_cast<int>(blend::ONE_MINUS_DST_COLOR));
}

// Particle files are written for premultiplied textures, where a source factor of ONE is the
// usual "over" and additive blend. Textures here are straight, so the same picture takes
// SRC_ALPHA, which the renderer turns back into ONE for the alpha channel.
BlendFunc readBlend(const Reader& reader) {
    const int src = reader.whole("blendFuncSource", blend::ONE);
    const int dst = reader.whole("blendFuncDestination", blend::ONE_MINUS_SRC_ALPHA);
    if (!isBlendFactor(src) || !isBlendFactor(dst)) {
        TIDE_LOG_WARN("particles \"%s\": blend factors %d, %d are not GL blend factors; using alpha blending",
                      reader.source().c_str(), src, dst);
        return BlendFunc::ALPHA;
    }
    // Only a source of ONE is exchanged: the additive pair ONE, ONE becomes SRC_ALPHA, ONE, while
    // a destination of ONE and the other source factors pass through unchanged.
    return {src == blend::ONE ? blend::SRC_ALPHA : static_cast<uint32_t>(src), static_cast<uint32_t>(dst)};
}

ParticleConfig::Emitter readEmitter(const Reader& reader) {
    const int type = reader.whole("emitterType");
    if (type == 1) return ParticleConfig::Emitter::Radius;
    if (type != 0) {
        TIDE_LOG_WARN("particles \"%s\": unknown emitterType %d; using gravity", reader.source().c_str(),
                      type);
    }
    return ParticleConfig::Emitter::Gravity;
}

int readMaxParticles(const Reader& reader) {
    const float count = reader.number("maxParticles");
    // The range is tested on the float, because casting an out-of-range float to int is undefined.
    // The cast then drops the fraction: 250.7 gives 250, while 0.5 is below 1 and is refused. A
    // missing key reads as 0 and ends in the error branch too.
    if (count >= 1.0f && count <= static_cast<float>(ParticleConfig::kMostParticles))
        return static_cast<int>(count);
    TIDE_LOG_ERROR("particles \"%s\": maxParticles %g is not a count from 1 to %d; the system stays empty",
                   reader.source().c_str(), static_cast<double>(count), ParticleConfig::kMostParticles);
    return 0;
}

// Without an explicit rate, the system emits just enough to keep maxParticles alive.
float readEmissionRate(const Reader& reader, const ParticleConfig& config) {
    // A key that is present wins even at 0 or below, which means no emission; it does not fall
    // back to the computed rate.
    if (reader.has("emissionRate")) return std::max(0.0f, reader.number("emissionRate"));
    // 200 particles living 4 seconds give 50 per second. The test keeps a lifespan of 0 from
    // dividing.
    if (config.lifespan > 0.0f) return static_cast<float>(config.maxParticles) / config.lifespan;
    return 0.0f;
}

// The embedded texture: base64 text (or a <data> element, already decoded), gzip'ed or plain.
std::string readEmbeddedImage(const Reader& reader) {
    const Value& value = reader.value("textureImageData");
    if (value.isNull()) return {};
    std::string bytes = value.asString();
    if (value.getType() != Value::Type::Data) {
        std::optional<std::string> decoded = decodeBase64(bytes);
        if (!decoded) {
            TIDE_LOG_ERROR("particles \"%s\": textureImageData is not base64", reader.source().c_str());
            return {};
        }
        bytes = std::move(*decoded);
    }
    // Compression is recognised from the bytes, not from a key, so an uncompressed image passes
    // straight through. The cap of 16 × 1024 × 1024 = 16,777,216 bytes bounds the memory a small
    // packed input can claim.
    if (!isGzipOrZlib(bytes)) return bytes;
    std::optional<std::string> unpacked = inflateGzipOrZlib(bytes, ParticleConfig::kLargestEmbeddedImage);
    if (!unpacked) {
        TIDE_LOG_ERROR("particles \"%s\": textureImageData does not unpack", reader.source().c_str());
        return {};
    }
    return std::move(*unpacked);
}

ParticleConfig::Gravity readGravity(const Reader& r) {
    ParticleConfig::Gravity g;
    g.gravity = r.vec2("gravityx", "gravityy");
    g.speed = r.number("speed");
    g.speedVariance = r.number("speedVariance");
    g.radialAcceleration = r.number("radialAcceleration");
    g.radialAccelerationVariance = r.number("radialAccelVariance");
    g.tangentialAcceleration = r.number("tangentialAcceleration");
    g.tangentialAccelerationVariance = r.number("tangentialAccelVariance");
    // Only the sign counts: a negative number gives −1, while 0, a positive number or a missing
    // key gives 1.
    g.yDirection = r.number("yCoordFlipped", 1.0f) < 0.0f ? -1.0f : 1.0f;
    return g;
}

ParticleConfig::Radius readRadius(const Reader& r) {
    ParticleConfig::Radius radius;
    radius.startRadius = r.number("maxRadius");
    radius.startRadiusVariance = r.number("maxRadiusVariance");
    radius.endRadius = r.number("minRadius", ParticleConfig::kSameAsStart);
    radius.endRadiusVariance = r.number("minRadiusVariance");
    radius.rotatePerSecond = r.number("rotatePerSecond");
    radius.rotatePerSecondVariance = r.number("rotatePerSecondVariance");
    return radius;
}

}  // namespace

ParticleConfig readParticleConfig(const ValueMap& map, const std::string& source) {
    const Reader r(map, source);
    ParticleConfig config;
    config.maxParticles = readMaxParticles(r);
    config.emitter = readEmitter(r);
    config.duration = r.number("duration", ParticleConfig::kForever);
    config.angle = r.number("angle");
    config.angleVariance = r.number("angleVariance");
    config.lifespan = std::max(0.0f, r.number("particleLifespan"));
    config.lifespanVariance = r.number("particleLifespanVariance");
    // Needs maxParticles and lifespan, so it stays below both assignments; moved above them it
    // would see their defaults of 0 and compute no rate.
    config.emissionRate = readEmissionRate(r, config);
    config.startSize = r.number("startParticleSize");
    config.startSizeVariance = r.number("startParticleSizeVariance");
    config.finishSize = r.number("finishParticleSize", ParticleConfig::kSameAsStart);
    config.finishSizeVariance = r.number("finishParticleSizeVariance");
    config.startColor = r.color("startColor", 1.0f);
    config.startColorVariance = r.color("startColorVariance", 0.0f);
    config.finishColor = r.color("finishColor", 1.0f);
    config.finishColorVariance = r.color("finishColorVariance", 0.0f);
    config.startSpin = r.number("rotationStart");
    config.startSpinVariance = r.number("rotationStartVariance");
    config.endSpin = r.number("rotationEnd");
    config.endSpinVariance = r.number("rotationEndVariance");
    config.sourcePosition = r.vec2("sourcePositionx", "sourcePositiony");
    config.sourcePositionVariance = r.vec2("sourcePositionVariancex", "sourcePositionVariancey");
    config.blend = readBlend(r);
    config.textureFileName = r.text("textureFileName");
    config.textureImage = readEmbeddedImage(r);
    // Only the block of the chosen emitter is read; the other keeps its defaults, so its keys have
    // no effect and log nothing.
    if (config.emitter == ParticleConfig::Emitter::Gravity) {
        config.gravity = readGravity(r);
    } else {
        config.radius = readRadius(r);
    }
    return config;
}

}  // namespace tide
