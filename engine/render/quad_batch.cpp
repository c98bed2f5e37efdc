/*
 * Collects quads and draws them in few draw calls while keeping the order of those that may
 * overlap. add() drops quads that cannot show and files the rest with an index into the list of
 * distinct states. flush() sorts them into runs of one state, joins neighbouring runs into draws
 * with several textures, and hands each to the submit callback. pending_, stateOf_ and states_
 * belong together and are emptied together. A change of target or texture limit flushes first, so
 * a batch is planned under one set of limits.
 */
#include "render/quad_batch.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

// The grid that formRuns() tells overlaps by: cells on a side of the pending quads' box.
constexpr int kGridCells = 128;

// The programs sample 1, 2, 4 or 8 textures: the fewest that hold `textures`.
std::size_t sampledTextures(std::size_t textures) {
    std::size_t sampled = 1;
    while (sampled < textures) sampled *= 2;
    return sampled;
}

bool opaqueCorners(const Quad& quad) {
    return quad.bl.color.a == 255 && quad.br.color.a == 255 && quad.tl.color.a == 255 && quad.tr.color.a == 255;
}

}  // namespace

// The callback gets pointers into this object's own buffers, which later draws overwrite, so it
// must have used or copied the data by the time it returns.
QuadBatch::QuadBatch(Submit submit) : submit_(std::move(submit)) {}

void QuadBatch::setTextureLimit(std::size_t textures) {
    flush();
    textureLimit_ = std::clamp<std::size_t>(textures, 1, kMaxTextures);
}

void QuadBatch::setTarget(Size points, double pixelsPerSquareUnit) {
    // Pending quads were culled against the old target, and their pixels are weighed at flush with
    // pixelsPerSquareUnit_, so they go out before either changes.
    flush();
    target_ = points;
    pixelsPerSquareUnit_ = pixelsPerSquareUnit;
}

void QuadBatch::setOpaque(TextureId texture, bool opaque) {
    if (texture == 0) return;  // white, always
    if (opaque) {
        opaque_.insert(texture);
    } else {
        opaque_.erase(texture);
    }
}

bool QuadBatch::opaquePixels(const uint8_t* rgba, int width, int height) {
    // With no pixels to look at, the answer is "not opaque", which leaves blending on.
    if (rgba == nullptr || width <= 0 || height <= 0) return false;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Alpha is the fourth byte of each pixel: a 2 × 1 image has 8 bytes, and the loop looks at 3
    // and 7.
    for (std::size_t alpha = 3; alpha < bytes; alpha += 4) {
        if (rgba[alpha] != 255) return false;
    }
    return true;
}

void QuadBatch::add(const BatchState& state, const Quad* quads, std::size_t count) {
    // Where texture and corners are fully opaque, alpha blending yields source × 1 + destination ×
    // 0, the source itself, so such quads can be drawn with blending off. One call may therefore
    // file its quads under two states.
    const bool opaqueTexture = state.blend == BlendFunc::ALPHA && opaque_.count(state.texture) != 0;
    BatchState replacing = state;
    replacing.blend = BlendFunc::DISABLE;
    // The indices of the two states in states_, looked up once a call, when first needed.
    constexpr uint32_t kNotYet = UINT32_MAX;
    // A state is entered only once a quad needs it; an unused entry in states_ would cost
    // formRuns() its short way for a single state.
    uint32_t blended = kNotYet, replaced = kNotYet;
    for (const Quad* quad = quads; quad != quads + count; ++quad) {
        const float area = quadArea(*quad);
        // No area (a node scaled to nothing), or none that is finite: no pixel to fill.
        if (!(area > 0.0f) || !std::isfinite(area)) continue;
        if (outsideTarget(boxOf(*quad))) continue;
        current_.pixels += area * pixelsPerSquareUnit_;
        pending_.push_back(*quad);
        if (opaqueTexture && opaqueCorners(*quad)) {
            if (replaced == kNotYet) replaced = stateIndex(replacing);
            stateOf_.push_back(replaced);
        } else {
            if (blended == kNotYet) blended = stateIndex(state);
            stateOf_.push_back(blended);
        }
    }
    // Checked after the loop, not inside it: a flush empties states_, and the indices held in
    // blended and replaced would go stale. A large call can thus pass kMaxPendingQuads before it
    // is flushed.
    if (pending_.size() >= kMaxPendingQuads) flush();
}

float QuadBatch::quadArea(const Quad& quad) {
    // A quad is a rectangle under an affine transform: a parallelogram spanned by two edges.
    const float ax = quad.br.x - quad.bl.x, ay = quad.br.y - quad.bl.y;
    const float bx = quad.tl.x - quad.bl.x, by = quad.tl.y - quad.bl.y;
    // Edges (10, 0) and (0, 5) give |10 × 5 − 0 × 0| = 50. A mirrored quad comes out negative
    // before abs.
    return std::abs(ax * by - ay * bx);
}

QuadBatch::Box QuadBatch::boxOf(const Quad& quad) {
    Box box{quad.bl.x, quad.bl.y, quad.bl.x, quad.bl.y};
    for (const Vertex* corner : {&quad.br, &quad.tl, &quad.tr}) {
        box.left = std::min(box.left, corner->x);
        box.right = std::max(box.right, corner->x);
        box.bottom = std::min(box.bottom, corner->y);
        box.top = std::max(box.top, corner->y);
    }
    return box;
}

bool QuadBatch::outsideTarget(const Box& box) const {
    // Without a target size nothing counts as outside. With one, a box that merely touches an edge
    // does, as it covers no pixel.
    if (!(target_.width > 0.0f && target_.height > 0.0f)) return false;
    return box.right <= 0.0f || box.top <= 0.0f || box.left >= target_.width || box.bottom >= target_.height;
}

uint32_t QuadBatch::stateIndex(const BatchState& state) {
    // The states of a flush are few; the last one is the likeliest.
    for (std::size_t i = states_.size(); i-- > 0;) {
        if (states_[i] == state) return static_cast<uint32_t>(i);
    }
    states_.push_back(state);
    return static_cast<uint32_t>(states_.size() - 1);
}

void QuadBatch::cellsOf(const Box& box, int& x0, int& y0, int& x1, int& y1) const {
    const Box& grid = gridBox_;
    const float cellWidth = (grid.right - grid.left) / kGridCells;
    const float cellHeight = (grid.top - grid.bottom) / kGridCells;
    // A coordinate to its cell, clamped to the grid; the same for every coordinate, so boxes
    // that overlap touch a common cell.
    auto cell = [](float offset, float size) {
        // Over a grid 1280 wide a cell is 10, and a box from 25 to 40 takes cells 2 to 4. The
        // right edge, 1280 / 10 = 128, is held at 127, and a grid of no width puts everything in
        // cell 0. The negated tests also keep a NaN out of the cast.
        const float at = size > 0.0f ? offset / size : 0.0f;
        if (!(at >= 0.0f)) return 0;
        if (!(at < static_cast<float>(kGridCells))) return kGridCells - 1;
        return static_cast<int>(at);
    };
    x0 = cell(box.left - grid.left, cellWidth);
    x1 = cell(box.right - grid.left, cellWidth);
    y0 = cell(box.bottom - grid.bottom, cellHeight);
    y1 = cell(box.top - grid.bottom, cellHeight);
}

void QuadBatch::formRuns() {
    runs_.clear();
    if (states_.size() == 1) {
        // submitDraw() looks up its state through a run, so one is made even here; its quad list
        // stays empty and is not read.
        runs_.push_back({0, {}, 0.0});
        return;  // the pending quads in their order, drawn straight from pending_
    }
    boxes_.clear();
    for (const Quad& quad : pending_) boxes_.push_back(boxOf(quad));
    gridBox_ = boxes_.front();
    for (const Box& box : boxes_) {
        gridBox_.left = std::min(gridBox_.left, box.left);
        gridBox_.right = std::max(gridBox_.right, box.right);
        gridBox_.bottom = std::min(gridBox_.bottom, box.bottom);
        gridBox_.top = std::max(gridBox_.top, box.top);
    }
    // Per cell, the latest run holding a quad that touches it.
    cellRun_.assign(kGridCells * kGridCells, -1);
    std::vector<int> lastRunOf(states_.size(), -1);
    for (std::size_t quad = 0; quad < pending_.size(); ++quad) {
        int x0, y0, x1, y1;
        cellsOf(boxes_[quad], x0, y0, x1, y1);
        int after = -1;  // the quad must be drawn in this run or a later one
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) after = std::max(after, cellRun_[static_cast<std::size_t>(y * kGridCells + x)]);
        }
        const uint32_t state = stateOf_[quad];
        int run = lastRunOf[state];
        // A quad goes back to its state's latest run unless it touches something drawn in a later
        // one. For states A, B, A, the third quad joins run 0 if it shares no cell with the
        // second; if it does, after is 1 and the quad opens run 2. Equality is fine, since a run
        // keeps its quads in the order they came. Boxes that share a cell without overlapping may
        // cost an extra run, but not the order.
        if (run < 0 || run < after) {
            run = static_cast<int>(runs_.size());
            runs_.push_back({state, {}, 0.0});
            lastRunOf[state] = run;
        }
        runs_[static_cast<std::size_t>(run)].quads.push_back(static_cast<uint32_t>(quad));
        runs_[static_cast<std::size_t>(run)].pixels += quadArea(pending_[quad]) * pixelsPerSquareUnit_;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                int& latest = cellRun_[static_cast<std::size_t>(y * kGridCells + x)];
                latest = std::max(latest, run);
            }
        }
    }
}

std::vector<QuadBatch::Draw> QuadBatch::planDraws() const {
    std::vector<Draw> draws;
    if (states_.size() == 1) return {{0, 0}};
    // Each run joins the draw before it while that costs the device less than a draw call of
    // its own: the extra sampling of the pixels of both, when the draw comes to sample more
    // textures, against kDrawCallPixels.
    std::vector<TextureId> textures;
    std::size_t quads = 0;
    double pixels = 0.0;
    auto sampling = [](double pixelCount, std::size_t textureCount) {
        return pixelCount * (1.0 + kExtraSampling[sampledTextures(textureCount)]);
    };
    for (std::size_t index = 0; index < runs_.size(); ++index) {
        const Run& run = runs_[index];
        const BatchState& state = states_[run.state];
        if (!draws.empty()) {
            const BatchState& drawing = states_[runs_[draws.back().first].state];
            const bool known = std::find(textures.begin(), textures.end(), state.texture) != textures.end();
            const std::size_t joined = textures.size() + (known ? 0 : 1);
            // One submission carries a single blend and mask. As joined quads may not exceed
            // kMaxQuads, a draw of several runs fits one submission, and only a lone run can need
            // splitting.
            const bool fits = state.blend == drawing.blend && state.mask == drawing.mask && joined <= textureLimit_ &&
                              quads + run.quads.size() <= kMaxQuads;
            // The run's own pixels are subtracted because they are filled either way; what remains
            // is the extra sampling. If the extras were 0 before and 0.5 after joining, 1000
            // pixels joined by 200 would cost 1200 × 1.5 − 1000 − 200 = 600.
            if (fits && sampling(pixels + run.pixels, joined) - sampling(pixels, textures.size()) - run.pixels < kDrawCallPixels) {
                draws.back().last = index;
                if (!known) textures.push_back(state.texture);
                quads += run.quads.size();
                pixels += run.pixels;
                continue;
            }
        }
        draws.push_back({index, index});
        textures.assign(1, state.texture);
        quads = run.quads.size();
        pixels = run.pixels;
    }
    return draws;
}

void QuadBatch::submitQuads(const BatchState& state, const std::vector<uint32_t>& quads) {
    textures_[0] = state.texture;
    // If kMaxQuads were 100, 250 quads would go out as 100, 100 and 50. Each quad has four slot
    // entries, one per corner, all 0 for the one texture.
    for (std::size_t from = 0; from < quads.size(); from += kMaxQuads) {
        const std::size_t count = std::min(kMaxQuads, quads.size() - from);
        ordered_.clear();
        for (std::size_t i = from; i < from + count; ++i) ordered_.push_back(pending_[quads[i]]);
        slots_.assign(count * 4, 0);
        ++current_.drawCalls;
        current_.quads += count;
        submit_({state.blend, state.mask, textures_.data(), 1, ordered_.data(), slots_.data(), count});
    }
}

void QuadBatch::submitDraw(const Draw& draw) {
    const BatchState& state = states_[runs_[draw.first].state];
    if (states_.size() == 1) {
        // One state: the pending quads as they are.
        textures_[0] = state.texture;
        for (std::size_t from = 0; from < pending_.size(); from += kMaxQuads) {
            const std::size_t count = std::min(kMaxQuads, pending_.size() - from);
            slots_.assign(count * 4, 0);
            ++current_.drawCalls;
            current_.quads += count;
            submit_({state.blend, state.mask, textures_.data(), 1, pending_.data() + from, slots_.data(), count});
        }
        return;
    }
    if (draw.first == draw.last) {
        submitQuads(state, runs_[draw.first].quads);
        return;
    }
    std::size_t textureCount = 0;
    ordered_.clear();
    slots_.clear();
    for (std::size_t index = draw.first; index <= draw.last; ++index) {
        const Run& run = runs_[index];
        const TextureId texture = states_[run.state].texture;
        const auto taken = textures_.begin() + static_cast<std::ptrdiff_t>(textureCount);
        // The search covers only the slots filled so far, since textures_ may hold ids from
        // earlier draws beyond them. A miss gives textureCount, the next free slot: runs with
        // textures 7, 9, 7 get slots 0, 1, 0.
        std::size_t slot = static_cast<std::size_t>(std::find(textures_.begin(), taken, texture) - textures_.begin());
        if (slot == textureCount) textures_[textureCount++] = texture;
        for (uint32_t quad : run.quads) ordered_.push_back(pending_[quad]);
        slots_.insert(slots_.end(), run.quads.size() * 4, static_cast<uint8_t>(slot));
    }
    ++current_.drawCalls;
    current_.quads += ordered_.size();
    submit_({state.blend, state.mask, textures_.data(), textureCount, ordered_.data(), slots_.data(), ordered_.size()});
}

void QuadBatch::flush() {
    if (pending_.empty()) return;
    formRuns();
    for (const Draw& draw : planDraws()) submitDraw(draw);
    // Cleared only after the draws, which read from these lists; cleared together because stateOf_
    // runs parallel to pending_ and indexes states_.
    pending_.clear();
    stateOf_.clear();
    states_.clear();
}

// A state is added only along with a quad, so a match means a quad still waiting to be drawn uses
// the texture.
bool QuadBatch::pendingUses(TextureId texture) const {
    return std::any_of(states_.begin(), states_.end(), [&](const BatchState& state) { return state.texture == texture; });
}

void QuadBatch::beginFrame() { flush(); }

void QuadBatch::endFrame() {
    // Flushed first so that the draws it makes are counted in the frame that is ending.
    flush();
    last_ = current_;
    current_ = {};
}

}  // namespace tide
