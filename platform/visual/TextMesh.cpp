/*
 * Picks the pixel size for glyphs, passing over sizes of zero or below.
 */
#include "platform/visual/TextMesh.h"

namespace ph {

PH_DEFINE_COMPONENT(TextMesh)

int TextMesh::effectiveFontSize() const {
    if (fontSize > 0) return fontSize;
    if (font && font->size > 0) return font->size;
    return 32;
}

}  // namespace ph
