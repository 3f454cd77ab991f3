#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/TypeInfo.h"
#include "platform/visual/Font.h"

#include "platform/core/TextAnchor.h"

namespace ph {

// How lines line up with each other inside the block.
PH_ENUM(TextAlignment, Left, Center, Right)

// Text drawn in the 3D scene on the object's x-y plane, facing -z (like a quad). A glyph pixel
// is characterSize / 10 world units, so at characterSize 1 a 10-pixel font is one unit tall.
class TextMesh : public Component {
    PH_COMPONENT(TextMesh)
  public:
    std::string text;
    std::shared_ptr<Font> font;  // null: the backend's default font
    int fontSize = 0;            // 0: the font's own size
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color{1, 1, 1, 1};

    template <class V>
    void fields(V& v) {
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("characterSize", characterSize);
        v("lineSpacing", lineSpacing);
        v("anchor", anchor);
        v("alignment", alignment);
        v("color", color);
    }

    // The pixel size glyphs are drawn at: fontSize, else the font's size, else 32.
    int effectiveFontSize() const;
    // World units per glyph pixel, before the object's scale.
    float unitsPerPixel() const { return characterSize * 0.1f; }
};

}  // namespace ph
