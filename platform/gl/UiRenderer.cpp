/*
 * Turns the UI graphics into triangles in screen pixels and feeds them to the shared batcher. Draw
 * sets the blend state and projection, reduces an element's corners to a bottom-left point and two
 * side vectors, and picks a drawing method by type. Those methods work in fractions or pixels
 * along the two sides, so a rotated element needs no special case. Each selects its batch mode and
 * texture before adding vertices. With a UI layer the draws are recorded first and the layer then
 * decides how they reach the picture.
 */
#include "platform/gl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Assets.h"
#include "platform/gl/GlyphAtlas.h"
#include "platform/gl/TextLayout.h"
#include "platform/gl/UiFill.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/visual/Font.h"
#include "platform/visual/Sprite.h"

namespace ph {
namespace {

constexpr int kMeasureSize = 64;  // pixel size best fit measures at, then scales

// Depth 0 lies inside the -1 to 1 range of the projection set in Draw.
Vector3 At3(Vector2 p) {
    return Vector3(p, 0);
}

}  // namespace

// Leaves blending, depth testing and culling off, so a later pass that needs one of them has to
// enable it.
void UiRenderer::Draw(RenderContext& ctx, int width, int height, bool flipped, UiLayer* layer,
                      const RenderTarget* picture) {
    std::vector<DrawnGraphic> graphics = GraphicsInDrawOrder();
    if (graphics.empty()) return;
    // The layer reads and writes the picture itself, so without one the draws go straight to the
    // batch's usual target.
    if (!picture) layer = nullptr;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of 1 so that coverage adds up: 0.5 drawn over 0.5 leaves
    // 0.75, where the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Matrix4 projection = glm::ortho(0.0f, float(width), 0.0f, float(height), -1.0f, 1.0f);
    // The flip stands left of the projection, so it acts after it and the drawing methods can keep
    // y up.
    ctx.batch.Begin(flipped ? UpsideDown() * projection : projection);
    if (layer) ctx.batch.StartRecording(recording_);
    // Types are compared by the address of their TypeInfo, which is what allows the static casts
    // below. A graphic with another TypeInfo is passed over.
    const TypeInfo& imageType = Image::StaticType();
    const TypeInfo& rawType = RawImage::StaticType();
    const TypeInfo& textType = Text::StaticType();
    for (const DrawnGraphic& d : graphics) {
        RectTransform* rt = d.graphic->rectTransform();
        if (!rt) continue;
        std::array<Vector3, 4> c = rt->GetWorldCorners();
        // Corners 0, 1 and 3 are bottom-left, top-left and bottom-right, so the sides are the
        // bottom and left edges, with any rotation and scale in them.
        Frame frame{Vector2(c[0]), Vector2(c[3] - c[0]), Vector2(c[1] - c[0])};
        const TypeInfo* type = &d.graphic->type();
        if (type == &imageType) {
            DrawImage(ctx, static_cast<Image&>(*d.graphic), frame, *d.canvas);
        } else if (type == &rawType) {
            DrawRawImage(ctx, static_cast<RawImage&>(*d.graphic), frame);
        } else if (type == &textType) {
            // Screen pixels per unit of the element's own rectangle: a height of 50 shown 100
            // pixels tall gives 2. A zero height falls back to the width, then to the canvas
            // scale, so nothing is divided by zero.
            Rect r = rt->rect();
            float ppu = r.height > 0 ? glm::length(frame.y) / r.height
                                     : (r.width > 0 ? glm::length(frame.x) / r.width
                                                    : d.canvas->scaleFactor());
            DrawText(ctx, static_cast<Text&>(*d.graphic), frame, ppu);
        }
    }
    // Flushed before recording stops, so the last pending batch still belongs to the recording the
    // layer gets.
    ctx.batch.Flush();
    if (layer) {
        ctx.batch.StopRecording();
        layer->Draw(ctx, recording_, *picture);
    }
    glDisable(GL_BLEND);
}

float UiRenderer::BorderScale(const Sprite& sprite, float w, float h, const Canvas& canvas) {
    // The border keeps its size (sprite pixels at 100 per canvas unit, then the canvas's scale)
    // while the middle stretches. Borders that do not fit shrink on both axes alike, so rounded
    // corners stay round (a pill lower than its corners keeps round ends).
    const Vector4 border = sprite.border;
    // The lower limit keeps a sprite with zero pixels per unit from dividing by zero.
    float px = canvas.scaleFactor() * 100.0f / std::max(sprite.pixelsPerUnit, 0.001f);
    float across = (border.x + border.z) * px, up = (border.y + border.w) * px;
    // One factor serves both axes. With px 1 and borders of 20 on each side, a 100 x 30 picture
    // has room across (40) but not up (40 over 30), so fit is 0.75 and each border shows 15
    // pixels.
    float fit = 1;
    if (across > w) fit = w / across;
    if (up > h) fit = std::min(fit, h / up);
    return px * fit;
}

// Fits the frame to the sprite's proportions, selects the texture, then takes one of three ways: a
// fan of triangles, a single quad, or DrawSliced.
void UiRenderer::DrawImage(RenderContext& ctx, Image& image, const Frame& full,
                           const Canvas& canvas) {
    Color color = image.drawColor();
    if (color.a <= 0) return;
    float w = glm::length(full.x), h = glm::length(full.y);
    // Also keeps the divisions by w and h below away from zero.
    if (w < 0.01f || h < 0.01f) return;
    std::shared_ptr<Sprite> sprite =
        image.sprite.empty() ? nullptr : Assets::Find<Sprite>(image.sprite);

    Frame frame = full;
    if (sprite && image.preserveAspect && sprite->size.x > 0 && sprite->size.y > 0) {
        // A square sprite in a 200 x 100 element: 2 is more than 1, so the width drops to 100 and
        // the origin moves 50 pixels along the bottom side to centre it.
        float want = sprite->size.x / sprite->size.y;
        float fw = w, fh = h;
        if (w / h > want)
            fw = h * want;
        else
            fh = w / want;
        Vector2 ux = full.x / w, uy = full.y / h;
        frame.origin = full.origin + ux * (w - fw) * 0.5f + uy * (h - fh) * 0.5f;
        frame.x = ux * fw;
        frame.y = uy * fh;
        // The lengths must follow the shrunken frame, since the texture scale and the borders are
        // worked out from them.
        w = fw;
        h = fh;
    }
    Vector4 border = sprite ? sprite->border : Vector4(0);
    // Without a sprite the border is zero, so a sliced image has a sprite and the dereferences for
    // DrawSliced below hold.
    bool sliced = border != Vector4(0);
    // A radial fill cuts its fan through the picture as a whole, so the border plays no part in
    // it.
    const bool drawnWhole = !sliced || (image.imageType == ImageType::Filled &&
                                        image.fillMethod == FillMethod::Radial360);
    if (sprite) {
        // Painted at the size its pixels are shown: a whole picture's, or a sliced one's border
        // (its middle is stretched, so a wide panel needs no bigger picture than a small one).
        float scale = drawnWhole ? std::max(w / std::max(sprite->size.x, 1.0f),
                                            h / std::max(sprite->size.y, 1.0f))
                                 : BorderScale(*sprite, w, h, canvas);
        // For a whole picture the larger axis ratio counts, so neither axis is painted too small:
        // 100 x 50 shown at 300 x 100 gives 3, not 2.
        ctx.batch.Use(BatchMode::Picture, ctx.textures.SpriteTexture(sprite, scale).id());
    } else {
        ctx.batch.Use(BatchMode::Flat);
    }
    auto vertex = [&](float u, float v, float tu, float tv) {
        return Batcher::Vertex(At3(frame.At(u, v)), {tu, tv}, color);
    };

    if (image.imageType == ImageType::Filled) {
        std::vector<Vector2> fan =
            FillShape(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount);
        if (fan.empty()) return;
        if (!sliced || image.fillMethod == FillMethod::Radial360) {
            // Triangles share the first point; the four corners of a rectangle give 0-1-2 and
            // 0-2-3. Each point is also its texture coordinate, so a partial fill cuts the picture
            // instead of squeezing it.
            for (size_t i = 1; i + 1 < fan.size(); ++i) {
                Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
                ctx.batch.Triangle(vertex(a.x, a.y, a.x, a.y), vertex(b.x, b.y, b.x, b.y),
                                   vertex(c.x, c.y, c.x, c.y));
            }
            return;
        }
        // A sliced bar grows as a whole sliced picture over the kept part, so its rounded ends
        // keep their shape instead of being cut or stretched.
        Vector2 lo(1), hi(0);
        // For these fills the shape is a rectangle, so its bounds are the kept part itself.
        for (Vector2 p : fan) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // A 200 x 20 bar kept from 0 to 0.25 across becomes a 50 x 20 frame at the same corner.
        // DrawSliced fits the borders again to that smaller size.
        Frame kept{frame.At(lo.x, lo.y), frame.x * (hi.x - lo.x), frame.y * (hi.y - lo.y)};
        DrawSliced(ctx, *sprite, kept, w * (hi.x - lo.x), h * (hi.y - lo.y), color, canvas);
        return;
    }

    if (!sliced) {
        ctx.batch.Quad(vertex(0, 0, 0, 0), vertex(1, 0, 1, 0), vertex(1, 1, 1, 1),
                       vertex(0, 1, 0, 1));
        return;
    }
    DrawSliced(ctx, *sprite, frame, w, h, color, canvas);
}

// Expects the sprite's texture to be selected already, and w and h to be the pixel lengths of the
// frame's sides.
void UiRenderer::DrawSliced(RenderContext& ctx, const Sprite& sprite, const Frame& frame, float w,
                            float h, Color color, const Canvas& canvas) {
    // Checked again here because a small fill amount can leave a sliver of an element that was
    // large enough.
    if (w < 0.01f || h < 0.01f) return;
    const Vector4 border = sprite.border;
    const float px = BorderScale(sprite, w, h, canvas);
    // Borders of 20 on a width of 100 give stops at 0, 20, 80 and 100.
    std::vector<float> xs = SliceStops(w, border.x * px, border.z * px);
    std::vector<float> ys = SliceStops(h, border.y * px, border.w * px);
    // Texture stops use the border in sprite pixels, unscaled: 20 of 80 is 0.25. However far the
    // shown border shrinks, a corner patch still holds the whole corner.
    float tu[4] = {0, border.x / sprite.size.x, 1 - border.z / sprite.size.x, 1};
    float tv[4] = {0, border.y / sprite.size.y, 1 - border.w / sprite.size.y, 1};
    auto vertex = [&](float u, float v, float su, float sv) {
        return Batcher::Vertex(At3(frame.At(u, v)), {su, sv}, color);
    };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            float u0 = xs[size_t(i)] / w, u1 = xs[size_t(i) + 1] / w;
            float v0 = ys[size_t(j)] / h, v1 = ys[size_t(j) + 1] / h;
            // Patches with no extent are skipped: a side without a border, or a middle squeezed
            // out by borders that fill the picture.
            if (u1 <= u0 || v1 <= v0) continue;
            ctx.batch.Quad(vertex(u0, v0, tu[i], tv[j]), vertex(u1, v0, tu[i + 1], tv[j]),
                           vertex(u1, v1, tu[i + 1], tv[j + 1]), vertex(u0, v1, tu[i], tv[j + 1]));
        }
}

void UiRenderer::DrawRawImage(RenderContext& ctx, RawImage& image, const Frame& frame) {
    Color color = image.drawColor();
    if (color.a <= 0) return;
    GLuint texture = ctx.textures.Named(image.texture);
    // A texture of 0 means none was found, and the rectangle is then filled with the plain colour.
    ctx.batch.Use(texture ? BatchMode::Picture : BatchMode::Flat, texture);
    const Rect& uv = image.uvRect;
    auto vertex = [&](float u, float v) {
        // A uvRect with x 0.25 and width 0.5 shows the picture from 0.25 to 0.75 across.
        return Batcher::Vertex(At3(frame.At(u, v)), {uv.x + u * uv.width, uv.y + v * uv.height},
                               color);
    };
    ctx.batch.Quad(vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1));
}

// Settles the pixel size first, lays the text out with the atlas of that size, then places the
// block by its anchor.
void UiRenderer::DrawText(RenderContext& ctx, Text& text, const Frame& frame, float pixelsPerUnit) {
    Color color = text.drawColor();
    if (text.text.empty() || color.a <= 0) return;
    float w = glm::length(frame.x), h = glm::length(frame.y);
    if (w < 0.5f || h < 0.5f) return;
    std::shared_ptr<Font> font = text.font.empty() ? nullptr : Assets::Find<Font>(text.font);
    std::string file = font ? font->file : std::string(FontLibrary::kDefaultFile);
    int anchor = static_cast<int>(text.alignment);
    // Anchors count in rows of three from the top left: 5 is column 2, row 1, so right and middle.
    // The column doubles as the line alignment, so both enums must keep their order.
    int column = anchor % 3, row = anchor / 3;
    TextAlignment align = static_cast<TextAlignment>(column);

    float size = float(text.fontSize) * pixelsPerUnit;
    if (text.bestFit) {
        // Sizes are measured once at a reference size; glyphs grow in proportion. Measuring may
        // grow that atlas, and then text gathered so far goes out before it is uploaded.
        GlyphAtlas* probe = ctx.fonts.Atlas(file, kMeasureSize);
        if (!probe) return;
        const int probeGeneration = probe->generation();
        // The upper limit is raised to the lower one if needed, so at least one size is tried.
        int lo = std::max(text.bestFitMinSize, 1), hi = std::max(text.bestFitMaxSize, lo);
        // Stays at the minimum when no size fits, and the text may then overflow the rectangle.
        int best = lo;
        // Halves the range each time, taking it that sizes above one that fails fail too. From 10
        // to 40 it tries 25, then goes on with 26 to 40 if that fits.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            // Size 16 at 2 pixels per unit is 32 pixels, so k is 0.5 and a box 100 pixels wide
            // wraps at 200 in the reference size.
            float k = float(mid) * pixelsPerUnit / float(kMeasureSize);
            TextBlock b = LayoutText(*probe, text.text, w / k, 1, align);
            if (b.size.x * k <= w + 0.5f && b.size.y * k <= h + 0.5f) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        if (probe->generation() != probeGeneration) ctx.batch.Barrier();
        size = float(best) * pixelsPerUnit;
    }
    GlyphAtlas* atlas = ctx.fonts.Atlas(file, int(std::lround(size)));
    if (!atlas) return;
    // Read before the layout, which may add glyphs and so change it.
    int generation = atlas->generation();
    TextBlock block = LayoutText(*atlas, text.text, w, 1, align);
    if (block.glyphs.empty()) return;
    if (atlas->generation() != generation) ctx.batch.Barrier();

    Vector2 ux = frame.x / w, uy = frame.y / h;
    // Block top-left in the rectangle's own axes (x right, y up from the bottom-left corner).
    float left = column == 0 ? 0 : column == 1 ? (w - block.size.x) * 0.5f : w - block.size.x;
    // Height of the block's top edge above the rectangle's bottom. A block 40 high in 100 starts
    // at 100, 70 or 40 for the top, middle and bottom rows.
    float top = row == 0 ? h : row == 1 ? (h + block.size.y) * 0.5f : block.size.y;
    Vector2 origin = frame.origin + ux * left + uy * top;
    // Whole pixels keep upright glyphs sharp.
    if (std::abs(ux.y) < 1e-4f && ux.x > 0) origin = glm::round(origin);
    // The texture is asked for after the layout and the barrier, so it covers the glyphs just
    // added and earlier text has already gone out.
    ctx.batch.Use(BatchMode::Coverage, atlas->Texture());
    for (const PlacedGlyph& g : block.glyphs) {
        auto at = [&](float x, float y) { return At3(origin + ux * x + uy * y); };
        ctx.batch.Quad(Batcher::Vertex(at(g.min.x, g.min.y), {g.uv.x, g.uv.y}, color),
                       Batcher::Vertex(at(g.max.x, g.min.y), {g.uv.z, g.uv.y}, color),
                       Batcher::Vertex(at(g.max.x, g.max.y), {g.uv.z, g.uv.w}, color),
                       Batcher::Vertex(at(g.min.x, g.max.y), {g.uv.x, g.uv.w}, color));
    }
}

}  // namespace ph
