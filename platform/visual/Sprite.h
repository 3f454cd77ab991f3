#pragma once
#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/visual/Font.h"

namespace ph {

// A side of a sprite is at most this many pixels.
inline constexpr float kMaxSpriteSide = 4096;

// The pictures the backend can draw without image files: filled shapes and font glyphs.
PH_ENUM(SpriteShape, RoundedRect, Circle, Ring, Heart, Star, Coin, Arrow, Check, Cross, Triangle,
        Glyph)

// A 2D picture for UI images and icons, described instead of stored: a generated shape in its
// colours, or one glyph of a font. Headless it is only this description.
class Sprite : public Asset {
  public:
    static constexpr const char* kAssetKind = "sprite";

    SpriteShape shape = SpriteShape::RoundedRect;
    Vector2 size{64, 64};  // pixels
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;      // pixels; 0 for none
    float cornerRadius = 8;      // RoundedRect, pixels
    int points = 5;              // Star
    float innerRadius = 0.5f;    // Star and Ring: inner radius as a share of the outer one
    float rotation = 0;          // degrees anticlockwise; Arrow and Triangle point right at 0
    std::shared_ptr<Font> font;  // Glyph
    int codepoint = 0;           // Glyph: the character's Unicode number
    Vector4 border{0, 0, 0, 0};  // pixels kept unstretched when sliced: left, bottom, right, top
    float pixelsPerUnit = 100;

    template <class V>
    void fields(V& v) {
        v("shape", shape);
        v("size", size);
        v("color", color);
        v("outlineColor", outlineColor);
        v("outlineWidth", outlineWidth);
        v("cornerRadius", cornerRadius);
        v("points", points);
        v("innerRadius", innerRadius);
        v("rotation", rotation);
        v("font", font);
        v("codepoint", codepoint);
        v("border", border);
        v("pixelsPerUnit", pixelsPerUnit);
    }

    // The loader of the "sprite" asset kind; "codepoint" may also be given as a one-character
    // string ("\u2665").
    static std::shared_ptr<Asset> Load(const std::string& name, const Json& definition,
                                       LoadContext& ctx);
};

// The Unicode number of a text that holds exactly one UTF-8 encoded character, or -1.
int SingleCodepoint(const std::string& utf8);

}  // namespace ph
