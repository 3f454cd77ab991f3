#pragma once
#include "platform/gl/Batcher.h"
#include "platform/gl/FontLibrary.h"
#include "platform/gl/MeshCache.h"
#include "platform/gl/MeshProgram.h"
#include "platform/gl/PassTimer.h"
#include "platform/gl/PixelRect.h"
#include "platform/gl/TextureLibrary.h"

namespace ph {

// The GPU resources the passes share, owned by the frame renderer.
struct RenderContext {
    MeshCache meshes;
    FontLibrary fonts;
    TextureLibrary textures{fonts};
    Batcher batch;
    MeshProgram meshProgram;
    long frame = 0;
    // Drawable pixels per window point: outline widths are in points, so HiDPI rims keep their
    // look.
    float pixelDensity = 1;
    // Whether the game's picture keeps its still layer (see StillLayer); off, every frame is
    // drawn whole, which checks compare against.
    bool stillLayer = true;
    // Whether the UI is kept as the pixels it left when it and the picture under it stand still
    // (see UiLayer): on for software rasterisers, where reading the picture back is a memory
    // copy; off, the UI is drawn every frame.
    bool uiLayer = false;
    // Whether the world picture is kept between frames and drawn again only where something
    // changed (see WorldLayer): on for software rasterisers, which pay for every pixel they fill;
    // off, every frame's world is drawn whole.
    bool worldLayer = false;
    // Set by a benchmark that wants each pass's time; null in play.
    PassTimer* passTimer = nullptr;
    // The work since the previous mark belongs to `pass` (costs nothing without a timer).
    void Mark(const char* pass) const {
        if (passTimer) passTimer->Mark(pass);
    }
};

// The pixels a world box covers in a view (clamped to the picture; empty when behind the camera).
PixelRect ProjectBounds(const ViewState& view, const Bounds& bounds);

}  // namespace ph
