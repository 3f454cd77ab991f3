#pragma once
#include <string>

#include "platform/core/Enum.h"
#include "platform/ui/Graphic.h"

#include "platform/core/TextAnchor.h"

namespace ph {


// A line or block of text on the canvas. Laying out glyphs is the backend's work; this is what
// it needs to know.
class Text : public Graphic {
    PH_COMPONENT(Text)
  public:
    std::string text;
    std::string font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // With bestFit the backend picks the largest size from min to max at which the text fits.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    template <class V>
    void fields(V& v) {
        Graphic::fields(v);
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("bestFit", bestFit);
        v("bestFitMinSize", bestFitMinSize);
        v("bestFitMaxSize", bestFitMaxSize);
    }
    template <class M>
    static void methods(M& m) {
        m("SetText", &Text::SetText);
    }

    void SetText(const std::string& value) { text = value; }
};

}  // namespace ph
