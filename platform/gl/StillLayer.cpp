#include "platform/gl/StillLayer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/gl/Checksum.h"

namespace ph {
namespace {

// Whether a group's pixels depend only on its copies, its mesh, the view and the lights.
bool Keepable(const OpaqueGroup& g) {
    if (g.texture || g.look != MeshLook::Plain) return false;
    return std::all_of(g.instances.begin(), g.instances.end(),
                       [](const MeshInstance& m) { return m.rim[3] == 0; });
}

uint64_t ViewChecksum(const ViewState& view, const SceneLighting& lighting,
                      const Color& background) {
    uint64_t h = kChecksumStart;
    h = ChecksumOf(h, view.viewProjection);
    h = ChecksumOf(h, view.eye);
    h = ChecksumOf(h, view.forward);
    h = ChecksumOf(h, view.orthographic);
    h = ChecksumOf(h, view.width);
    h = ChecksumOf(h, view.height);
    h = ChecksumOf(h, view.flipped);
    h = ChecksumOf(h, background);
    h = ChecksumOf(h, lighting.hasKeyLight);
    h = ChecksumOf(h, lighting.keyDirection);
    h = ChecksumOf(h, lighting.keyColor);
    h = ChecksumOf(h, lighting.ambient);
    for (const SceneLighting::Point& p : lighting.points) {
        h = ChecksumOf(h, p.position);
        h = ChecksumOf(h, p.range);
        h = ChecksumOf(h, p.color);
    }
    return h;
}

}  // namespace

StillLayer::Start StillLayer::Plan(std::vector<OpaqueGroup>& groups, const ViewState& view,
                                   const SceneLighting& lighting, const Color& background) {
    // Each keepable group's checksum, against the one it had last frame.
    seen_.clear();
    still_.clear();
    for (OpaqueGroup& g : groups) {
        g.still = false;
        if (!Keepable(g)) continue;
        uint64_t sum = ChecksumOf(kChecksumStart, g.mesh->version);
        sum = ChecksumBytes(sum, g.instances.data(), g.instances.size() * sizeof(MeshInstance));
        seen_.emplace_back(g.key, sum);
        auto last =
            std::lower_bound(groups_.begin(), groups_.end(), std::make_pair(g.key, uint64_t(0)));
        g.still = last != groups_.end() && last->first == g.key && last->second == sum;
        if (g.still) still_.emplace_back(g.key, sum);
    }
    std::sort(seen_.begin(), seen_.end());
    std::swap(groups_, seen_);

    // The still groups in key order, with the view: what a kept picture shows.
    uint64_t layer = 0;
    if (!still_.empty()) {
        std::sort(still_.begin(), still_.end());
        layer = ViewChecksum(view, lighting, background);
        for (const auto& [key, sum] : still_)
            layer = ChecksumOf(ChecksumOf(layer, key), sum);
    }
    const bool stable = layer && layer == lastLayer_;
    lastLayer_ = layer;
    if (layer && layer == kept_) return lastStart_ = Start::FromKept;
    if (stable) {
        planned_ = layer;
        return lastStart_ = Start::Keep;
    }
    // Still for one frame only: drawn with the others, in their order.
    for (OpaqueGroup& g : groups)
        g.still = false;
    return lastStart_ = Start::Clear;
}

bool StillLayer::Ensure(const RenderTarget& target) {
    if (fbo_ && color_.width() == target.width() && color_.height() == target.height() &&
        color_.format() == target.color().format())
        return true;
    Release();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    // The same formats as the target's, so each copy is a plain memory copy.
    color_.Create(target.width(), target.height(), target.color().format(), nullptr, false);
    depth_ = CreateDepthTexture(target.width(), target.height());
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    if (!complete) {
        Log::Warning("The still layer's picture could not be made; every frame is drawn whole");
        Release();
    }
    return complete;
}

namespace {

// Copies picture and depth from one framebuffer to another of the same size.
void Copy(GLuint from, GLuint to, int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace

void StillLayer::Keep(const RenderTarget& target) {
    const uint64_t planned = planned_;
    planned_ = 0;
    if (!planned || !Ensure(target)) return;
    Copy(target.framebuffer(), fbo_, target.width(), target.height());
    kept_ = planned;
}

void StillLayer::CopyInto(const RenderTarget& target) const {
    if (fbo_) Copy(fbo_, target.framebuffer(), target.width(), target.height());
}

void StillLayer::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
    fbo_ = depth_ = 0;
    color_.Release();
    kept_ = planned_ = 0;
    lastStart_ = Start::Clear;
}

}  // namespace ph
