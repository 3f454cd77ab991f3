/*
 * Turns a JSON definition into a sprite, accepting the glyph's codepoint as a number or as a
 * one-character UTF-8 string. Strings become numbers before the fields load; range checks follow,
 * and any error makes the result null.
 */
#include "platform/render/Sprite.h"

namespace ph {

int SingleCodepoint(const std::string& s) {
    if (s.empty()) return -1;
    auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // The size must match exactly, so "ab" is refused, as is a letter followed by a separate
    // combining mark.
    if (length == 0 || s.size() != length) return -1;
    // Keeps the lead byte's payload bits; each continuation byte then adds six. For C3 A9: 0xC3 &
    // 0x1F is 3, and (3 << 6) | 0x29 is 233, U+00E9.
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
    // A copy, because the definition is const and a string codepoint is overwritten with its
    // number below.
    Json fields = definition;
    bool badCodepoint = false;
    if (fields.is_object()) {
        auto cp = fields.find("codepoint");
        if (cp != fields.end() && cp->is_string()) {
            int value = SingleCodepoint(cp->get<std::string>());
            if (value < 0) {
                ctx.Push("codepoint");
                ctx.Error("\"" + cp->get<std::string>() + "\" is not a single character");
                ctx.Pop();
                badCodepoint = true;
            }
            *cp = value;
        }
    }
    LoadFields(fields, *sprite, ctx, "sprite");
    auto check = [&ctx](bool ok, const char* key, const char* message) {
        if (ok) return;
        ctx.Push(key);
        ctx.Error(message);
        ctx.Pop();
    };
    check(sprite->size.x > 0 && sprite->size.y > 0 && sprite->size.x <= kMaxSpriteSide &&
              sprite->size.y <= kMaxSpriteSide,
          "size", "width and height must be above 0 and at most 4096 pixels");
    check(sprite->outlineWidth >= 0, "outlineWidth", "must not be negative");
    check(sprite->cornerRadius >= 0, "cornerRadius", "must not be negative");
    check(sprite->innerRadius >= 0 && sprite->innerRadius <= 1, "innerRadius",
          "must be between 0 and 1");
    check(sprite->points >= 3, "points", "must be at least 3");
    check(sprite->pixelsPerUnit > 0, "pixelsPerUnit", "must be above 0");
    if (sprite->shape == SpriteShape::Glyph) {
        // A named font that did not resolve has been reported already.
        check(sprite->font || (fields.contains("font") && !fields["font"].is_null()), "font",
              "a glyph sprite needs a font");
        // A string that failed to decode left -1 here and was already reported; badCodepoint
        // prevents a second error for it.
        check(sprite->codepoint > 0 || badCodepoint, "codepoint",
              "a glyph sprite needs a codepoint above 0");
    }
    if (ctx.errors().size() != errorsBefore) return nullptr;
    sprite->name = name;
    return sprite;
}

}  // namespace ph
