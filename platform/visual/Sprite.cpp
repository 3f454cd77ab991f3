/*
 * Loads sprite descriptions from JSON and checks their ranges. A codepoint written as text is
 * first turned into its number by SingleCodepoint, so the ordinary field loading sees an integer.
 */
#include "platform/visual/Sprite.h"

namespace ph {

int SingleCodepoint(const std::string& s) {
    if (s.empty()) return -1;
    auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    // The lead byte's top bits give the length. A stray continuation byte matches no case and gets
    // 0, which is rejected below.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || s.size() != length) return -1;
    // The mask keeps the lead byte's payload, and each further byte adds six bits. For bytes C3
    // A9: length 2, C3 & 1F = 3, then (3 << 6) | 29 hex = 233.
    int cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    return cp;
}

std::shared_ptr<Asset> Sprite::Load(const std::string& name, const Json& definition,
                                    LoadContext& ctx) {
    size_t errorsBefore = ctx.errors().size();
    auto sprite = std::make_shared<Sprite>();
    // A working copy, since `definition` is const and the codepoint may be replaced.
    Json fields = definition;
    bool badCodepoint = false;
    if (fields.is_object()) {
        auto cp = fields.find("codepoint");
        if (cp != fields.end() && cp->is_string()) {
            int value = SingleCodepoint(cp->get<std::string>());
            if (value < 0) {
                ctx.ErrorAt("codepoint",
                            "\"" + cp->get<std::string>() + "\" is not a single character");
                // Remembered so that the glyph check below doesn't report the same codepoint
                // twice.
                badCodepoint = true;
            }
            *cp = value;
        }
    }
    LoadFields(fields, *sprite, ctx, "sprite");
    const Sprite& s = *sprite;
    // The tests are written as negated conditions so that a NaN, which fails every comparison, is
    // refused too.
    if (!(s.size.x > 0 && s.size.y > 0 && s.size.x <= kMaxSpriteSide && s.size.y <= kMaxSpriteSide))
        ctx.ErrorAt("size", "width and height must be above 0 and at most 4096 pixels");
    if (!(s.outlineWidth >= 0)) ctx.ErrorAt("outlineWidth", "must not be negative");
    if (!(s.cornerRadius >= 0)) ctx.ErrorAt("cornerRadius", "must not be negative");
    if (!(s.innerRadius >= 0 && s.innerRadius <= 1))
        ctx.ErrorAt("innerRadius", "must be between 0 and 1");
    if (s.points < 3) ctx.ErrorAt("points", "must be at least 3");
    if (!(s.pixelsPerUnit > 0)) ctx.ErrorAt("pixelsPerUnit", "must be above 0");
    // Only glyphs need a font and codepoint; other shapes may leave them unset.
    if (s.shape == SpriteShape::Glyph) {
        // A named font that did not resolve has been reported already.
        if (!s.font && !(fields.contains("font") && !fields["font"].is_null()))
            ctx.ErrorAt("font", "a glyph sprite needs a font");
        if (s.codepoint <= 0 && !badCodepoint)
            ctx.ErrorAt("codepoint", "a glyph sprite needs a codepoint above 0");
    }
    if (ctx.errors().size() != errorsBefore) return nullptr;
    sprite->name = name;
    return sprite;
}

}  // namespace ph
