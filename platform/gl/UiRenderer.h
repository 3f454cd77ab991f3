#pragma once
#include "platform/gl/RenderContext.h"
#include "platform/gl/UiLayer.h"

namespace ph {

class Image;
class RawImage;
class Text;
class Canvas;
class Sprite;

// Draws the screen-space UI over the picture, back to front as GraphicsInDrawOrder lists it:
// images (sprites painted at the size they show, sliced by their border, filled horizontally,
// vertically (a sliced picture as a whole over the filled part, so a rounded bar stays rounded)
// or round their middle, kept in proportion when asked), raw images (a camera's
// render texture, a part of it by uvRect) and texts (the font rasteriser's glyphs at the canvas's
// scale, wrapped to the rectangle, best fit, aligned by their anchor). Each uses its drawColor(),
// so pressed buttons, disabled ones and faded canvas groups show as the UI says.
class UiRenderer {
  public:
    // Draws every canvas over a picture of this size (`flipped`: one stored top row first).
    // With a UI layer, the draws go through it into `picture` (kept, or drawn from what it kept).
    void Draw(RenderContext& ctx, int width, int height, bool flipped = false,
              UiLayer* layer = nullptr, const RenderTarget* picture = nullptr);

  private:
    // The four screen corners of the element (bottom-left, top-left, top-right, bottom-right).
    struct Frame {
        Vector2 origin, x, y;  // bottom-left corner and the two sides
        Vector2 At(float u, float v) const { return origin + x * u + y * v; }
    };
    void DrawImage(RenderContext& ctx, Image& image, const Frame& frame, const Canvas& canvas);
    // Screen pixels per sprite pixel of a sliced sprite's border shown w x h pixels large.
    static float BorderScale(const Sprite& sprite, float w, float h, const Canvas& canvas);
    // A sliced picture over `frame` (w x h pixels): corners and edges keep their size.
    void DrawSliced(RenderContext& ctx, const Sprite& sprite, const Frame& frame, float w, float h,
                    Color color, const Canvas& canvas);
    void DrawRawImage(RenderContext& ctx, RawImage& image, const Frame& frame);
    void DrawText(RenderContext& ctx, Text& text, const Frame& frame, float pixelsPerUnit);

    BatchRecording recording_;  // this frame's draws, for the UI layer
};

}  // namespace ph
