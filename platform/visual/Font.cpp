/*
 * Turns a font definition into a Font asset. The file name and the size are checked independently,
 * so one load can report a problem with each, and the asset is refused once the error count has
 * grown.
 */
#include "platform/visual/Font.h"

#include "platform/visual/FontFiles.h"

namespace ph {

std::shared_ptr<Asset> Font::Load(const std::string& name, const Json& definition,
                                  LoadContext& ctx) {
    size_t errorsBefore = ctx.errors().size();
    auto font = std::make_shared<Font>();
    LoadFields(definition, *font, ctx, "font");
    if (font->file.empty())
        ctx.ErrorAt("file", "a font needs a file name");
    else if (!IsFontFileName(font->file))
        ctx.ErrorAt("file", "\"" + font->file + "\" is not a file name inside the font folders");
    else if (FindFontFile(font->file).empty())
        ctx.ErrorAt("file", "no font file \"" + font->file + "\" in the font folders");
    // Both ends are allowed: 1 and kMaxFontSize pass, 0 does not.
    if (font->size < 1 || font->size > kMaxFontSize)
        ctx.ErrorAt("size", "must be from 1 to " + std::to_string(kMaxFontSize));
    if (ctx.errors().size() != errorsBefore) return nullptr;
    font->name = name;
    return font;
}

}  // namespace ph
