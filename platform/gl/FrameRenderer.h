#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/RenderContext.h"
#include "platform/gl/RenderTarget.h"
#include "platform/gl/SceneSnapshot.h"
#include "platform/gl/UiRenderer.h"
#include "platform/gl/WorldRenderer.h"

namespace ph {

// Draws a whole frame of the game into its own picture: the cameras that fill render textures
// first (so raw images show this frame's view), then the cameras of the screen in depth order, then
// the UI. Present copies the picture into the window. Needs a current GL context.
class FrameRenderer {
  public:
    // Builds the shaders and starts the font library on `fonts`, the platform's font
    // rasteriser; false with the reason.
    bool Init(std::unique_ptr<FontRasterizer> fonts, std::string& error);

    // Draws the frame at the game's size. `pixelDensity` is drawable pixels per window point.
    void Render(int width, int height, float pixelDensity = 1);
    // Copies the picture into `viewport` of the window's framebuffer, and fills the bars beside it
    // (a window wider than the game) with the scene's background.
    void Present(int drawableWidth, int drawableHeight, const PixelRect& viewport);
    // The scene's background as the last frame drew it: the clear colour of the first camera of
    // the screen when it clears to one, else black, under the dims that cover the whole screen
    // (ColorBesideThePicture). The bars beside the picture wear it, so a wide window looks like
    // more of the scene rather than a frame round it, and dims with it.
    Color background() const { return background_; }

    // The last frame's picture.
    const RenderTarget& frame() const { return frame_; }
    // The last frame's pixels, RGBA, top row first.
    std::vector<unsigned char> ReadFrame() const { return frame_.ReadPixels(); }

    RenderContext& context() { return ctx_; }
    // The picture's still layer (how it served the last frame).
    const StillLayer& stillLayer() const { return still_; }
    // The world picture's layer (how it served the last frame).
    const WorldLayer& worldLayer() const { return worldLayer_; }
    // The UI's layer (how it served the last frame).
    const UiLayer& uiLayer() const { return uiLayer_; }
    // Draw calls of the last frame (mesh draws and batches), for the benchmark.
    int drawCalls() const { return drawCalls_; }
    // Mesh triangles sent in the last frame (every copy counted), for the benchmark.
    long meshTriangles() const { return meshTriangles_; }

  private:
    RenderContext ctx_;
    SceneSnapshot scene_;
    WorldRenderer world_;
    UiRenderer ui_;
    RenderTarget frame_;
    StillLayer still_;       // the opaque meshes of the picture that stood still
    WorldLayer worldLayer_;  // the world of the last frame, for drawing again only what changed
    UiLayer uiLayer_;        // the UI as it was last kept
    int drawCalls_ = 0;
    long meshTriangles_ = 0;
    Color background_{0, 0, 0, 1};
};

}  // namespace ph
