/*
 * Draws batches of textured quads with GL into a frame or into render targets. drawQuads only
 * queues: the batch calls back submit(), which sets the GL state and issues one draw call. Since
 * submit() draws with whatever binding is current, each change of target, viewport or projection
 * flushes the batch first. current_ records the bound target, and helpers that bind another
 * framebuffer put that one back. The frame's clear is put off until something draws into the
 * frame, clears it, reads it or ends it. After a lost context all GL objects are made anew while
 * render targets keep their ids.
 */
#include "backends/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "base/log.h"

namespace tide {

static_assert(sizeof(Vertex) == 20, "vertices are uploaded as they are laid out");
// submit() uploads quadCount * sizeof(Quad) bytes and indexes them as four vertices a quad, so
// there must be no padding between them.
static_assert(sizeof(Quad) == 4 * sizeof(Vertex));

namespace {

// Used for a frame that nobody cleared with a colour of their own.
constexpr Color4F kFrameClearColor(0.0f, 0.0f, 0.0f, 1.0f);

// The alpha channel uses the colour factors, except that a source factor of SRC_ALPHA
// becomes ONE, so that coverage accumulates as a + dst·(1 − a) in a transparent target.
GLenum alphaSourceFactor(uint32_t colorSource) {
    // Worked through for a source alpha of 0.5 over an empty target: SRC_ALPHA would store 0.5 *
    // 0.5 = 0.25, ONE stores the true coverage 0.5.
    return colorSource == blend::SRC_ALPHA ? GL_ONE : static_cast<GLenum>(colorSource);
}

// Two triangles a quad over its corners bl, br, tl, tr.
std::vector<GLushort> quadIndices(std::size_t quads) {
    std::vector<GLushort> indices;
    indices.reserve(quads * 6);
    for (std::size_t q = 0; q < quads; ++q) {
        // Quad 1 starts at vertex 4 and gives 4, 5, 6, 5, 7, 6. Indices have 16 bits, so the
        // highest vertex, quads * 4 - 1, must stay within 65535: at most 16384 quads.
        auto base = static_cast<GLushort>(q * 4);
        for (GLushort corner : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<GLushort>(base + corner));
    }
    return indices;
}

// Applies to the texture bound at the moment, so it follows glBindTexture.
void setSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping is what lets textures of any size work without mipmaps on GLES 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Turns rows read bottom first (GL's order) into rows top first.
void flipRows(uint8_t* pixels, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps the outer rows and moves inward; with an odd height the middle row stays. For three
    // rows, 0 and 2 change places.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels + static_cast<std::size_t>(top) * stride;
        uint8_t* b = pixels + static_cast<std::size_t>(bottom) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

}  // namespace

// Needs a current GL context, and gives null when setUp() fails.
std::unique_ptr<GlRenderer> GlRenderer::create(Frame frame) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(frame));
    if (!renderer->setUp()) return nullptr;
    return renderer;
}

// The callback holds `this`, so the renderer must stay at one address while its batch lives.
GlRenderer::GlRenderer(Frame frame)
    : frame_(frame), batch_([this](const Batch& batch) { submit(batch); }) {}

// The context that owns these names must be current. GL ignores a name of 0, so objects that were
// never made need no test here. The programs delete themselves as members.
GlRenderer::~GlRenderer() {
    for (const auto& entry : targets_) destroyTarget(entry.second);
    destroyTarget(offscreenFrame_);
    for (TextureId texture : ownTextures_) glDeleteTextures(1, &texture);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &slotBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// Runs at creation and again after a context loss, so state that a new context lacks has to be set
// here.
bool GlRenderer::setUp() {
    if (!buildPrograms()) return false;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);

    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // One index pattern serves all draws: a batch uses the first six indices of each quad it
    // holds. The buffer stays bound, which is why glDrawElements is given a null offset.
    std::vector<GLushort> indices = quadIndices(QuadBatch::kMaxQuads);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);

    // Each attribute remembers the buffer bound when it was pointed, so the slots come from
    // their own buffer and the rest from the vertex buffer, which stays bound.
    glGenBuffers(1, &slotBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, slotBuffer_);
    // One byte a vertex, not normalised, so the shader sees slot 2 as 2.0. The array is not
    // enabled here; submit() does that when its program needs it.
    glVertexAttribPointer(GlQuadProgram::kTextureSlot, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, nullptr);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(GlQuadProgram::kPosition);
    glEnableVertexAttribArray(GlQuadProgram::kTexCoord);
    glEnableVertexAttribArray(GlQuadProgram::kColor);
    glVertexAttribPointer(GlQuadProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(GlQuadProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GlQuadProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));

    const uint8_t white[4] = {255, 255, 255, 255};
    // Stands in for texture 0 in submit(): white times the vertex colour leaves that colour as it
    // is. It is not entered in ownTextures_, so deleteTexture cannot remove it.
    whiteTexture_ = uploadTexture(1, 1, white);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    deviceName_ = device != nullptr ? device : "unknown";
    // llvmpipe draws on the CPU and queues commands, so work is handed to it in portions; 0 turns
    // this off for other devices.
    handOverQuads_ = deviceName_.find("llvmpipe") != std::string::npos ? kSoftwareHandOverQuads : 0;
    TIDE_LOG_INFO("GL renderer on %s, %s", deviceName_.c_str(), reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

// Builds programs for 1, 2, 4 and so on textures, in rising order, which programFor relies on. The
// series ends at kMaxTextures, at the device's texture units or at the first program that fails;
// with 8 units, one for 16 is not tried.
bool GlRenderer::buildPrograms() {
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    for (std::size_t textures = 1; textures <= QuadBatch::kMaxTextures; textures *= 2) {
        if (textures > static_cast<std::size_t>(units) && !programs_.empty()) break;
        auto program = std::make_unique<GlQuadProgram>();
        std::string error;
        if (!program->build(static_cast<int>(textures), error)) {
            TIDE_LOG_ERROR("GL renderer: %s", error.c_str());
            // Without its one-texture program the renderer cannot draw; without the others it
            // only batches less.
            if (programs_.empty()) return false;
            break;
        }
        programs_.push_back(std::move(program));
    }
    // The batch must not gather more textures than the largest program can sample.
    batch_.setTextureLimit(static_cast<std::size_t>(programs_.back()->textures()));
    return true;
}

// Returns the new texture, or 0 with a log entry when the size is out of range or memory runs out.
// The texture is left bound on the active unit; submit() binds the textures of its batch anew, so
// that does no harm to drawing.
TextureId GlRenderer::uploadTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) {
        TIDE_LOG_ERROR("cannot make a texture of %d x %d pixels (the device holds up to %d x %d)", width,
                       height, maxTextureSize_, maxTextureSize_);
        return 0;
    }
    std::vector<uint8_t> transparent;
    // GL leaves the contents undefined when given no pixels, so transparent black is uploaded
    // instead; new render targets start out empty this way.
    if (rgba == nullptr) {
        transparent.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
        rgba = transparent.data();
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    setSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (glGetError() == GL_OUT_OF_MEMORY) {
        TIDE_LOG_ERROR("out of video memory for a texture of %d x %d pixels", width, height);
        glDeleteTextures(1, &texture);
        return 0;
    }
    // The device hands out the names of deleted textures again.
    batch_.setOpaque(texture, false);
    return texture;
}

TextureId GlRenderer::createTexture(int width, int height, const uint8_t* rgba) {
    TextureId texture = uploadTexture(width, height, rgba);
    if (texture == 0) return 0;
    // Only textures entered here can be deleted through deleteTexture.
    ownTextures_.insert(texture);
    // Has to follow uploadTexture, which marks the name as not opaque.
    batch_.setOpaque(texture, QuadBatch::opaquePixels(rgba, width, height));
    return texture;
}

void GlRenderer::deleteTexture(TextureId texture) {
    // Leaves 0, unknown names, names already deleted and the textures of render targets alone.
    if (ownTextures_.erase(texture) == 0) return;
    // A pending batch still needs it for its draw call.
    if (batch_.pendingUses(texture)) batch_.flush();
    glDeleteTextures(1, &texture);
}

// Fills `out` only on success, so a caller can keep its old target when this fails. It does not
// flush: the binding is put back to current_, and quads still queued land where they were meant
// to.
bool GlRenderer::makeTarget(int width, int height, Target& out) {
    TextureId texture = uploadTexture(width, height, nullptr);
    if (texture == 0) return false;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, current_.framebuffer);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        TIDE_LOG_ERROR("cannot draw into a texture of %d x %d pixels (framebuffer status 0x%x)", width,
                       height, status);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        return false;
    }
    out = {framebuffer, texture, width, height};
    return true;
}

void GlRenderer::destroyTarget(const Target& target) {
    if (target.framebuffer != 0) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.texture != 0) glDeleteTextures(1, &target.texture);
}

// Callers get an id of the renderer's own rather than a GL name, so it stays valid when the GL
// objects behind it are remade. 0 reports failure.
RenderTargetId GlRenderer::createRenderTarget(int width, int height) {
    Target target;
    if (!makeTarget(width, height, target)) return 0;
    RenderTargetId id = nextTarget_++;
    targets_[id] = target;
    return id;
}

// Gives 0 for an unknown id. The name can change when the target is remade after a context loss,
// so it should be asked for again then.
TextureId GlRenderer::renderTargetTexture(RenderTargetId target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.texture;
}

void GlRenderer::deleteRenderTarget(RenderTargetId id) {
    auto it = targets_.find(id);
    if (it == targets_.end()) return;
    // Copied because erasing the entry ends the reference into the map.
    const Target target = it->second;
    targets_.erase(it);
    // Queued quads may draw into this target or sample its texture, so they go out while both
    // still exist.
    batch_.flush();
    // Drawing that was still headed for the target goes to the frame instead of nowhere.
    for (Binding& binding : targetStack_) {
        if (binding.framebuffer == target.framebuffer) binding = frameBinding();
    }
    if (current_.framebuffer == target.framebuffer) bind(frameBinding());
    destroyTarget(target);
}

// Must run while the old context still works; remakeAfterContextLoss uploads these pixels again.
// Rows stay in GL's bottom-first order, as the upload expects them in the same order and no flip
// is needed.
void GlRenderer::keepTargetPixels() {
    batch_.flush();
    keptPixels_.clear();
    for (const auto& [id, target] : targets_) {
        std::vector<uint8_t>& pixels = keptPixels_[id];
        pixels.resize(static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height) * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, current_.framebuffer);
}

// Expects the new context to be current. Render targets come back under their ids, with their
// pixels if keepTargetPixels saved them, but textures from createTexture are not restored and must
// be created again by their users. False means that setUp() failed.
bool GlRenderer::remakeAfterContextLoss() {
    // The old names are dropped, never deleted: in the new context they may name new objects.
    for (auto& program : programs_) program->abandon();
    programs_.clear();
    // Vertex arrays start disabled in a new context, so the record has to say so or submit() would
    // skip enabling the slots.
    slotArrayEnabled_ = false;
    ownTextures_.clear();
    offscreenFrame_ = {};
    targetStack_.clear();
    // makeTarget binds current_.framebuffer when it is done; the old name has no meaning in this
    // context.
    current_ = {};
    if (!setUp()) return false;
    if (frame_ == Frame::Offscreen && !makeTarget(frameWidth_, frameHeight_, offscreenFrame_)) {
        TIDE_LOG_ERROR("GL renderer: the offscreen frame could not be made again");
    }
    for (auto& [id, target] : targets_) {
        Target remade;
        if (!makeTarget(target.width, target.height, remade)) {
            TIDE_LOG_ERROR("GL renderer: render target %u could not be made again; it draws into the frame", id);
            target = {0, 0, target.width, target.height};
            continue;
        }
        if (auto kept = keptPixels_.find(id); kept != keptPixels_.end()) {
            glBindTexture(GL_TEXTURE_2D, remade.texture);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            kept->second.data());
        }
        target = remade;
    }
    keptPixels_.clear();
    bind(frameBinding());
    return true;
}

void GlRenderer::setFrameSize(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) {
        TIDE_LOG_WARN("ignoring a frame size of %d x %d pixels", widthPixels, heightPixels);
        return;
    }
    batch_.flush();
    if (frame_ == Frame::Offscreen) {
        Target resized;
        // The new framebuffer is made before the old one goes, so on failure the old frame and its
        // size remain in force, which EglHeadlessContext::create checks for.
        if (!makeTarget(widthPixels, heightPixels, resized)) return;
        destroyTarget(offscreenFrame_);
        offscreenFrame_ = resized;
    }
    frameWidth_ = widthPixels;
    frameHeight_ = heightPixels;
    // A new frame size resets the viewport to the whole frame, so setViewport belongs after it.
    frameViewport_ = {0, 0, widthPixels, heightPixels};
    if (targetStack_.empty()) bind(frameBinding());
}

void GlRenderer::setViewport(int x, int y, int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0 || x < 0 || y < 0 || x + widthPixels > frameWidth_ ||
        y + heightPixels > frameHeight_) {
        TIDE_LOG_WARN("ignoring a viewport of %d x %d pixels at (%d, %d) on a frame of %d x %d", widthPixels,
                      heightPixels, x, y, frameWidth_, frameHeight_);
        return;
    }
    batch_.flush();
    // The caller counts y from the top and GL from the bottom: on a frame 720 high, y = 100 with a
    // height of 500 becomes 720 - 100 - 500 = 120.
    frameViewport_ = {x, frameHeight_ - y - heightPixels, widthPixels, heightPixels};
    if (targetStack_.empty()) bind(frameBinding());
}

// The design size says how many points span the viewport, whatever its pixels.
void GlRenderer::setDesignSize(Size design) {
    design_ = design;
    if (targetStack_.empty()) bind(frameBinding());
}

GlRenderer::Binding GlRenderer::frameBinding() const {
    // Without a usable design size one point is one pixel of the frame.
    Size points = design_.width > 0.0f && design_.height > 0.0f
                      ? design_
                      : Size(static_cast<float>(frameWidth_), static_cast<float>(frameHeight_));
    // For a window, offscreenFrame_ is never filled, and framebuffer 0 is the window's own.
    return {offscreenFrame_.framebuffer, frameWidth_, frameHeight_, frameViewport_, points};
}

void GlRenderer::bind(const Binding& binding) {
    // Comes before everything else: submit() draws into the bound framebuffer with the projection
    // of current_, so queued quads must leave before either changes.
    batch_.flush();
    glBindFramebuffer(GL_FRAMEBUFFER, binding.framebuffer);
    quadsSinceHandOver_ = 0;  // a new target or frame: the device takes what went before
    const PixelRect& viewport = binding.viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    current_ = binding;
    const double area = static_cast<double>(binding.points.width) * binding.points.height;
    // Tells the batch how many pixels cover a square point: 960 x 640 pixels over 480 x 320 points
    // give 614400 / 153600 = 4. An empty area counts as 1 to avoid dividing by zero.
    batch_.setTarget(binding.points, area > 0.0 ? static_cast<double>(viewport.width) * viewport.height / area : 1.0);
}

void GlRenderer::beginFrame() {
    batch_.beginFrame();
    if (!targetStack_.empty()) {
        TIDE_LOG_WARN("a frame began with %zu render targets still pushed", targetStack_.size());
        targetStack_.clear();
    }
    bind(frameBinding());
    // Set after bind(), whose flush could otherwise spend the clear on quads left from before. The
    // clear itself waits, so a caller's own clear() replaces it rather than adding a second one.
    frameClearDue_ = true;
}

void GlRenderer::endFrame() {
    batch_.endFrame();
    // A frame that nothing was drawn into still owes its clear, or it would show old pixels.
    clearFrameNow();
}

void GlRenderer::clearFrameIfDue() {
    // Drawing into a render target leaves the clear due, since the frame has not been touched yet.
    if (!frameClearDue_ || current_.framebuffer != offscreenFrame_.framebuffer) return;
    frameClearDue_ = false;
    clearBound(kFrameClearColor);
}

void GlRenderer::clearFrameNow() {
    if (!frameClearDue_) return;
    // Bound explicitly, as a render target may be current at this point.
    glBindFramebuffer(GL_FRAMEBUFFER, offscreenFrame_.framebuffer);
    frameClearDue_ = false;
    clearBound(kFrameClearColor);
    glBindFramebuffer(GL_FRAMEBUFFER, current_.framebuffer);
}

void GlRenderer::pushTarget(RenderTargetId id, Size points) {
    batch_.flush();
    // Saved even when the id is unknown, so that each push has its matching popTarget.
    targetStack_.push_back(current_);
    auto it = targets_.find(id);
    if (it == targets_.end()) {
        // Id 0 asks for the frame on purpose and is not an error.
        if (id != 0) TIDE_LOG_ERROR("drawing into unknown render target %u goes to the frame", id);
        bind(frameBinding());
        return;
    }
    const Target& target = it->second;
    bind({target.framebuffer, target.width, target.height, {0, 0, target.width, target.height}, points});
}

void GlRenderer::popTarget() {
    batch_.flush();
    if (targetStack_.empty()) {
        TIDE_LOG_WARN("popTarget without a pushed render target");
        return;
    }
    // bind() reads the entry by reference, so it is removed from the stack only afterwards.
    bind(targetStack_.back());
    targetStack_.pop_back();
}

void GlRenderer::clear(Color4F color) {
    // Quads queued earlier must be drawn before the clear; left in the queue they would appear on
    // top of it.
    batch_.flush();
    if (current_.framebuffer == offscreenFrame_.framebuffer) frameClearDue_ = false;
    clearBound(color);
}

void GlRenderer::clearBound(Color4F color) {
    // Clearing obeys the colour mask, so the whole mask is opened for it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear ignores the viewport, and the scissor test is off, so the whole framebuffer is
    // cleared, including any borders outside the viewport.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::drawQuads(TextureId texture, BlendFunc blend, ColorMask mask, const Quad* quads,
                           std::size_t count) {
    batch_.add({texture, blend, mask}, quads, count);
}

void GlRenderer::flush() { batch_.flush(); }

GlQuadProgram& GlRenderer::programFor(std::size_t textures) {
    // The programs are in rising order, so the first that fits has the fewest tests to run: three
    // textures get the program for four.
    for (auto& program : programs_) {
        if (static_cast<std::size_t>(program->textures()) >= textures) return *program;
    }
    return *programs_.back();  // the batch never holds more textures than the last one samples
}

void GlRenderer::submit(const Batch& batch) {
    // Goes first because clearing opens the colour mask, which is set for this batch further down.
    clearFrameIfDue();
    GlQuadProgram& program = programFor(batch.textureCount);
    program.use(current_.points);
    const bool slots = program.textures() > 1;
    // The one-texture program ignores slots, so their array is switched off and not uploaded for
    // it. The flag avoids repeating the GL call when nothing changes.
    if (slots != slotArrayEnabled_) {
        if (slots) {
            glEnableVertexAttribArray(GlQuadProgram::kTextureSlot);
        } else {
            glDisableVertexAttribArray(GlQuadProgram::kTextureSlot);
        }
        slotArrayEnabled_ = slots;
    }
    // Counts down, for three textures 2, 1, 0, so that unit 0 is the active one afterwards and
    // later texture uploads bind there.
    for (std::size_t slot = batch.textureCount; slot-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
        glBindTexture(GL_TEXTURE_2D, batch.textures[slot] != 0 ? batch.textures[slot] : whiteTexture_);
    }
    glBlendFuncSeparate(batch.blend.src, batch.blend.dst, alphaSourceFactor(batch.blend.src), batch.blend.dst);
    glColorMask(batch.mask.r, batch.mask.g, batch.mask.b, batch.mask.a);
    // Four slot bytes a quad, one for each vertex. The vertex buffer is bound again right after,
    // because the next upload fills whichever buffer is bound.
    if (slots) {
        glBindBuffer(GL_ARRAY_BUFFER, slotBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.quadCount * 4), batch.slots, GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    }
    // Replaces the buffer's whole store, so the driver need not wait for earlier draws that still
    // read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.quadCount * sizeof(Quad)), batch.quads,
                 GL_STREAM_DRAW);
    // Two quads make 8 vertices and 12 indices. The index buffer covers kMaxQuads quads, so a
    // batch must not hold more.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    quadsSinceHandOver_ += batch.quadCount;
    if (handOverQuads_ != 0 && quadsSinceHandOver_ >= handOverQuads_) {
        glFlush();
        quadsSinceHandOver_ = 0;
    }
}

// Overrides the portion chosen in setUp(), until a context loss runs setUp() again; 0 stops the
// hand-overs.
void GlRenderer::setHandOverQuads(std::size_t quads) {
    batch_.flush();
    handOverQuads_ = quads;
    quadsSinceHandOver_ = 0;
}

// Returns only when the device has carried out everything, unlike flush(), which merely issues the
// draw calls.
void GlRenderer::finish() {
    batch_.flush();
    glFinish();
}

// Reads a whole target, or the frame for id 0, as RGBA rows with the top row first. `out` must
// hold width * height * 4 bytes. The size has to match the target exactly; a mismatch or an
// unknown id is logged and leaves `out` untouched.
bool GlRenderer::readPixels(RenderTargetId id, int width, int height, uint8_t* out) {
    Binding source = frameBinding();
    if (id != 0) {
        auto it = targets_.find(id);
        if (it == targets_.end()) {
            TIDE_LOG_ERROR("cannot read unknown render target %u", id);
            return false;
        }
        source = {it->second.framebuffer, it->second.width, it->second.height, {}, {}};
    }
    if (width != source.width || height != source.height || width <= 0 || height <= 0) {
        TIDE_LOG_ERROR("cannot read %d x %d pixels from a target of %d x %d", width, height, source.width,
                       source.height);
        return false;
    }
    batch_.flush();
    // Without this, a frame read before anything was drawn into it would give the pixels of an
    // earlier one.
    if (id == 0) clearFrameNow();
    glBindFramebuffer(GL_FRAMEBUFFER, source.framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_FRAMEBUFFER, current_.framebuffer);
    flipRows(out, width, height);
    return true;
}

}  // namespace tide
