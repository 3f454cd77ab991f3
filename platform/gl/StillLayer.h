#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gl/KeptPicture.h"
#include "platform/gl/OpaqueGroup.h"
#include "platform/gl/RenderTarget.h"

namespace ph {

// The opaque meshes that stood still since the last frame, kept as a picture with its depth.
// While they stay as they are (and the camera, the lights, the background and the picture's size
// with them), a frame starts from a copy of that picture instead of clearing it and drawing them
// again: a software rasteriser copies memory far faster than it fills a board of tiles. Only
// untextured, plain, unoutlined meshes are kept (textures and rainbows change by themselves, and
// outlines need the rim buffer drawn), and only once the same ones stood still two frames
// running, so a scene that keeps moving never pays for the copy. Meshes that moved are drawn
// over the copy as usual, tested against its depth.
class StillLayer {
  public:
    StillLayer() = default;
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;
    ~StillLayer() { Release(); }

    // How the opaque pass starts this frame.
    enum class Start {
        Clear,     // clear, then draw every group
        Keep,      // clear, draw the still groups, Keep the picture, then draw the others
        FromKept,  // CopyInto the target, then draw the groups that are not still
    };
    // Marks the groups that stood still since the last frame (`still`) and says how to start.
    // `uniforms` is the mesh program's checksum of the camera and lights the still groups are
    // drawn with (MeshProgram::UniformsChecksum); `view` gives the picture's size and winding.
    Start Plan(std::vector<OpaqueGroup>& groups, const ViewState& view, uint64_t uniforms,
               const Color& background);
    // Keeps the target's picture and depth as the still layer Plan asked for.
    void Keep(const RenderTarget& target);
    // Copies the kept picture and depth into the target (of the same size).
    void CopyInto(const RenderTarget& target) const;
    // Forgets the kept picture and gives its GL objects back.
    void Release();
    // How the last frame started (for checks that the layer was used at all).
    Start lastStart() const { return lastStart_; }

    // A checksum of what every surface of a view is drawn with: the mesh program's camera and
    // lights (`uniforms`, MeshProgram::UniformsChecksum of the plain look), the picture's size
    // and winding, and the background.
    static uint64_t ViewChecksum(const ViewState& view, uint64_t uniforms, const Color& background);

  private:
    // Group key -> checksum: last frame's keepable groups (sorted), this frame's, the still ones.
    std::vector<std::pair<uint64_t, uint64_t>> groups_, seen_, still_;
    uint64_t lastLayer_ = 0;  // the still groups and the view, last frame (0: nothing still)
    uint64_t planned_ = 0;    // what Keep keeps this frame
    uint64_t kept_ = 0;       // what the kept picture shows (0: nothing)
    Start lastStart_ = Start::Clear;
    KeptPicture picture_;  // the still groups drawn, with their depth
};

}  // namespace ph
