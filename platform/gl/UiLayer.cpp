#include "platform/gl/UiLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Hash.h"
#include "platform/gl/RectCover.h"
#include "platform/gl/RenderContext.h"

namespace ph {
namespace {

#ifdef PH_GLES
constexpr GLenum kPixelLayout = GL_RGBA;
#else
constexpr GLenum kPixelLayout = GL_BGRA;  // the picture's own byte order: a plain copy
#endif

uint64_t KeyOf(const BatchRecording& ui, const RenderTarget& frame) {
    Hasher h;
    h.Add(frame.width()).Add(frame.height()).Add(ui.runs.size());
    for (const BatchRun& run : ui.runs)
        h.Add(run.mode).Add(run.texture).Add(run.viewProjection).Add(run.first).Add(run.count);
    return h.List(ui.vertices).Value();
}

// The picture's pixels each triangle may touch, grown by a pixel: one rectangle per triangle, in
// the order of the recording's runs.
std::vector<PixelRect> TriangleRects(const BatchRecording& ui, const RenderTarget& frame) {
    const float w = float(frame.width()), h = float(frame.height());
    std::vector<PixelRect> rects;
    for (const BatchRun& run : ui.runs)
        for (size_t i = run.first; i + 2 < run.first + run.count; i += 3) {
            Vector2 lo(w, h), hi(0, 0);
            for (size_t k = i; k < i + 3; ++k) {
                const float* p = ui.vertices[k].position;
                Vector4 clip = run.viewProjection * Vector4(p[0], p[1], p[2], 1);
                Vector2 at((clip.x / clip.w + 1) * 0.5f * w, (clip.y / clip.w + 1) * 0.5f * h);
                lo = glm::min(lo, at);
                hi = glm::max(hi, at);
            }
            int x0 = std::max(int(std::floor(lo.x)) - 1, 0);
            int y0 = std::max(int(std::floor(lo.y)) - 1, 0);
            int x1 = std::min(int(std::ceil(hi.x)) + 1, frame.width());
            int y1 = std::min(int(std::ceil(hi.y)) + 1, frame.height());
            rects.push_back(x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{});
        }
    return rects;
}

// The recording's triangles that touch any of `areas` (`triangles` holds where each lies), in
// their order: all that a pixel of those areas is drawn from.
BatchRecording TrianglesOver(const BatchRecording& ui, const std::vector<PixelRect>& triangles,
                             const std::vector<PixelRect>& areas) {
    BatchRecording out;
    size_t t = 0;
    for (const BatchRun& run : ui.runs) {
        BatchRun part = run;
        part.first = out.vertices.size();
        for (size_t i = run.first; i + 2 < run.first + run.count; i += 3, ++t)
            if (std::any_of(areas.begin(), areas.end(),
                            [&](const PixelRect& a) { return Overlap(a, triangles[t]); }))
                out.vertices.insert(out.vertices.end(), ui.vertices.begin() + long(i),
                                    ui.vertices.begin() + long(i + 3));
        part.count = out.vertices.size() - part.first;
        if (part.count) out.runs.push_back(part);
    }
    return out;
}

size_t PixelsOf(const std::vector<PixelRect>& rects) {
    size_t n = 0;
    for (const PixelRect& r : rects)
        n += size_t(r.width) * size_t(r.height);
    return n;
}

void Read(const RenderTarget& frame, const std::vector<PixelRect>& rects,
          std::vector<uint8_t>& out) {
    out.resize(PixelsOf(rects) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    size_t at = 0;
    for (const PixelRect& r : rects) {
        glReadPixels(r.x, r.y, r.width, r.height, kPixelLayout, GL_UNSIGNED_BYTE, &out[at]);
        at += size_t(r.width) * size_t(r.height) * 4;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void Write(const RenderTarget& frame, const std::vector<PixelRect>& rects,
           const std::vector<uint8_t>& pixels) {
    glBindTexture(GL_TEXTURE_2D, frame.color().id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    size_t at = 0;
    for (const PixelRect& r : rects) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, kPixelLayout,
                        GL_UNSIGNED_BYTE, &pixels[at]);
        at += size_t(r.width) * size_t(r.height) * 4;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

void UiLayer::Draw(RenderContext& ctx, const BatchRecording& ui, const RenderTarget& frame) {
    served_ = Served::Drawn;
    if (ui.drawn || ui.runs.empty()) {  // nothing left to draw
        lastKey_ = 0;
        return;
    }
    // A camera's picture shown in the UI changes without an upload: such a UI is drawn each time.
    bool keepable = std::none_of(ui.runs.begin(), ui.runs.end(), [&](const BatchRun& run) {
        return run.texture && ctx.textures.IsTarget(run.texture);
    });
    const uint64_t key = keepable ? KeyOf(ui, frame) : 0;
    const bool stoodStill = keepable && key == lastKey_;
    lastKey_ = key;
    const uint64_t uploads = GlTexture::uploads();
    if (kept_ && keepable && key == keptKey_ && uploads == keptUploads_) {
        ServeKept(ctx, ui, frame);
        return;
    }
    // Kept once the UI stood still a frame, so a moving one costs no copies.
    if (!stoodStill) {
        ctx.batch.Replay(ui);
        return;
    }
    triangles_ = TriangleRects(ui, frame);
    rects_ = DisjointCover(triangles_);
    Read(frame, rects_, under_);
    ctx.batch.Replay(ui);
    Read(frame, rects_, over_);
    kept_ = true;
    keptKey_ = key;
    keptUploads_ = uploads;
    served_ = Served::Kept;
}

void UiLayer::ServeKept(RenderContext& ctx, const BatchRecording& ui, const RenderTarget& frame) {
    Read(frame, rects_, now_);
    // Each rectangle holds what the UI leaves over the pixels under it. Where those pixels
    // changed, the triangles that touch them are drawn again, inside one box round them; then
    // every other rectangle gets its kept pixels, over whatever those triangles left on it.
    // Drawing only those triangles costs what they are: a software rasteriser pays for every
    // triangle sent, however little of it a scissor box lets through.
    std::vector<size_t> offsets;
    std::vector<bool> changed;
    std::vector<PixelRect> written, drawn;
    std::vector<uint8_t> over;
    PixelRect box;
    size_t at = 0;
    for (const PixelRect& r : rects_) {
        const size_t bytes = size_t(r.width) * size_t(r.height) * 4;
        offsets.push_back(at);
        auto from = now_.begin() + long(at), to = now_.begin() + long(at + bytes);
        changed.push_back(!std::equal(from, to, under_.begin() + long(at)));
        if (!changed.back()) {
            written.push_back(r);
            over.insert(over.end(), over_.begin() + long(at), over_.begin() + long(at + bytes));
        } else {
            drawn.push_back(r);
            box = Union(box, r);
            std::copy(from, to, under_.begin() + long(at));
        }
        at += bytes;
    }
    served_ = drawn.empty() ? Served::FromKept : Served::Partly;
    if (!drawn.empty()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
        ctx.batch.Replay(TrianglesOver(ui, triangles_, drawn));
        glDisable(GL_SCISSOR_TEST);
    }
    Write(frame, written, over);
    if (drawn.empty()) return;
    // What the UI left there now, kept for the next frame.
    Read(frame, drawn, now_);
    size_t read = 0;
    for (size_t i = 0; i < rects_.size(); ++i) {
        if (!changed[i]) continue;
        const size_t bytes = size_t(rects_[i].width) * size_t(rects_[i].height) * 4;
        std::copy(now_.begin() + long(read), now_.begin() + long(read + bytes),
                  over_.begin() + long(offsets[i]));
        read += bytes;
    }
}

void UiLayer::Release() {
    kept_ = false;
    lastKey_ = 0;
    triangles_.clear();
    rects_.clear();
    under_.clear();
    over_.clear();
    now_.clear();
}

}  // namespace ph
