#pragma once
#include <cstdint>
#include <vector>

#include "platform/gl/KeptPicture.h"
#include "platform/gl/MeshProgram.h"
#include "platform/gl/PixelRect.h"
#include "platform/gl/RenderTarget.h"
#include "platform/gl/SceneSnapshot.h"

namespace ph {

struct RenderContext;

// The world picture of the last frame (before the UI went over it), kept so that a frame in which
// little changed draws again only where it did. Everything the camera draws is listed as items,
// each with a checksum of what it draws and the pixels it may touch (opaque meshes grown by the
// outlines' reach, blob shadows, lines and 3D texts; particles, rainbow and textured surfaces
// count as changed every frame); the items of this frame and the last that are not in
// both are what changed, and the boxes round their pixels are drawn again over the kept picture,
// with the depth and rim buffer the target kept from the last frame. A software rasteriser then
// fills only those boxes instead of the whole board. A change of camera, lights, background,
// picture size or outline reach, or a box over much of the picture, draws the frame whole.
class WorldLayer {
  public:
    WorldLayer() = default;
    WorldLayer(const WorldLayer&) = delete;
    WorldLayer& operator=(const WorldLayer&) = delete;
    ~WorldLayer() { Release(); }

    // How the camera's frame is drawn.
    enum class Start {
        Whole,  // cleared and drawn whole
        Part,   // the kept picture copied in and `area()` drawn again
    };
    // Lists what the camera draws this frame against what it drew the last and says how to draw.
    Start Plan(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene,
               LayerMask mask, const Color& background);
    // The boxes a Part frame draws again, each on its own (framebuffer pixels of the target).
    const std::vector<PixelRect>& areas() const { return areas_; }
    // Whether what a world box holds is drawn when `area` is drawn again: its pixels meet it.
    static bool Meets(const ViewState& view, const Bounds& world, const PixelRect& area);
    // Copies the kept picture into the target, for a Part frame.
    void Restore(const RenderTarget& target) const;
    // After the world is drawn: keeps the target's picture (where it changed, on a Part frame)
    // when the next frame may draw only a part of it.
    void Keep(const RenderTarget& target);
    // The next frame is drawn whole (another camera drew over the picture, or no layer was used).
    void Forget() {
        kept_ = false;
        lastStart_ = Start::Whole;
    }
    // Gives the kept picture's GL objects back.
    void Release();
    // How the last frame started.
    Start lastStart() const { return lastStart_; }

    // The pixels a world box may touch in the view, grown by `grow` (all of the picture when a
    // corner lies behind the camera).
    static PixelRect Reach(const ViewState& view, const Bounds& bounds, int grow);

  private:
    struct Item {
        uint64_t sum;
        PixelRect area;
        bool operator<(const Item& o) const;
        bool operator==(const Item& o) const;
    };

    std::vector<Item> items_, last_, changed_;
    uint64_t viewSum_ = 0, lastViewSum_ = 0;  // the camera, lights, background, size, reach
    int reach_ = 0;  // pixels an outline reaches past its figure, this frame
    std::vector<PixelRect> areas_;
    PixelRect whole_;
    bool small_ = false;  // this frame's change was small enough to draw in part
    bool kept_ = false;   // the kept picture is the last frame's world
    Start lastStart_ = Start::Whole;
    KeptPicture picture_;  // the world's colour as the last frame left it
};

}  // namespace ph
