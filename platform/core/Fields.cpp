/*
 * Holds the parts of field loading and dumping that need no template: error messages with their
 * file and path, and the JSON forms of floats, vectors, rotations, colours and layer masks. A
 * loader that meets a bad value records an error in the LoadContext and returns, so one pass can
 * gather many faults and the caller asks failed() afterwards. The float lists share LoadFloats,
 * which checks the shape of the list and hands the items to LoadFloat.
 */
#include "platform/core/Fields.h"

#include <cmath>
#include <limits>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace ph {

// With both parts known the result reads "a.json: objects[2].name: message"; an empty file or path
// is left out along with its colon.
void LoadContext::Error(const std::string& message) {
    std::string where = file.empty() ? std::string() : file + ": ";
    std::string path = Path();
    if (!path.empty()) where += path + ": ";
    errors_.push_back(where + message);
}

void LoadContext::ErrorAt(const std::string& key, const std::string& message) {
    PathStep step(*this, key);
    Error(message);
}

void LoadContext::ErrorAt(size_t index, const std::string& message) {
    PathStep step(*this, index);
    Error(message);
}

std::string LoadContext::Path() const {
    std::string out;
    for (const auto& p : path_) {
        // List steps already carry their bracket and take no dot: "objects", "[2]", "name" joins
        // to "objects[2].name". An empty key is allowed, since p[0] then reads the terminating
        // null.
        if (!out.empty() && p[0] != '[') out += '.';
        out += p;
    }
    return out;
}

void LoadVisitor::ReportUnknown(const std::string& message) {
    // The field list must have been walked first, because a key missing from `seen` counts as
    // unknown. Read-only properties are in `seen` too, so they are not reported twice.
    for (auto it = in.begin(); it != in.end(); ++it)
        if (std::find(seen.begin(), seen.end(), it.key()) == seen.end())
            ctx.ErrorAt(it.key(), message);
}

Json DumpReference(const Object* target) {
    if (!target) return nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(target)) return go->name;
    // A component is written as its object's name alone; the dump does not tell which component
    // was meant.
    if (auto* c = dynamic_cast<const Component*>(target)) return c->gameObject().name;
    return nullptr;
}

double ShortestDouble(float f) {
    // Widening 0.1f directly would give 0.10000000149011612. The shortest form of a float takes at
    // most 15 characters, which leaves room for the terminator that to_chars does not write and
    // strtod needs.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

static const char* KindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a number";
        // Signed and unsigned integers both end up here.
        default:
            return "an integer";
    }
}

void WrongType(LoadContext& ctx, const char* expected, const Json& got) {
    ctx.Error(std::string("expected ") + expected + ", found " + KindName(got));
}

void OutOfRange(LoadContext& ctx, const Json& got, const std::string& range) {
    ctx.Error(got.dump() + " is out of range (" + range + ")");
}

bool LoadFloat(const Json& j, float& v, LoadContext& ctx, const char* expected) {
    if (!j.is_number()) {
        WrongType(ctx, expected, j);
        return false;
    }
    double d = j.get<double>();
    // Written as a negated <= so that NaN, which fails every comparison, is refused too. The test
    // precedes the cast because converting a double beyond float's range is undefined.
    if (!(std::abs(d) <= std::numeric_limits<float>::max())) {
        OutOfRange(ctx, j, "a float");
        return false;
    }
    v = static_cast<float>(d);
    return true;
}

bool LoadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx) {
    bool ok = j.is_array() && j.size() >= minCount && j.size() <= maxCount;
    // Checks the whole list before anything is written, so a wrong shape leaves `out` untouched.
    if (ok)
        for (const auto& e : j)
            ok = ok && e.is_number();
    if (!ok) {
        std::string want = minCount == maxCount
                               ? std::to_string(minCount)
                               : std::to_string(minCount) + " or " + std::to_string(maxCount);
        ctx.Error("expected a list of " + want + " numbers");
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        PathStep item(ctx, i);
        // LoadFloat stands before `ok` so that it still runs after a failure and reports further
        // bad items. Items in range are stored even when another one fails.
        ok = LoadFloat(j[i], out[i], ctx) && ok;
    }
    return ok;
}

void FieldOps<Vector2Int>::Load(const Json& j, Vector2Int& v, LoadContext& ctx) {
    bool ok = j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer();
    if (!ok) return ctx.Error("expected a list of 2 integers");
    v = Vector2Int(j[0].get<int>(), j[1].get<int>());
}

Json FieldOps<Quaternion>::Dump(const Quaternion& q) {
    return Json::array(
        {ShortestDouble(q.x), ShortestDouble(q.y), ShortestDouble(q.z), ShortestDouble(q.w)});
}

void FieldOps<Quaternion>::Load(const Json& j, Quaternion& q, LoadContext& ctx) {
    float v[4] = {0, 0, 0, 1};
    if (!LoadFloats(j, v, 3, 4, ctx)) return;
    // The file order is x, y, z, w, but the constructor takes w first, hence v[3] in front.
    // Normalizing lets [0, 0, 0, 2] load as the unit rotation [0, 0, 0, 1].
    if (j.size() == 3)
        q = math::Euler(v[0], v[1], v[2]);
    else
        q = glm::normalize(Quaternion(v[3], v[0], v[1], v[2]));
}

Json FieldOps<Color>::Dump(const Color& c) {
    return Json::array(
        {ShortestDouble(c.r), ShortestDouble(c.g), ShortestDouble(c.b), ShortestDouble(c.a)});
}

static int Hex(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

void FieldOps<Color>::Load(const Json& j, Color& c, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        float ch[4] = {0, 0, 0, 1};
        // The length test leaves whole pairs after the '#', so s[i + 1] exists. Pairs start at 1,
        // 3, 5 and perhaps 7, and (i - 1) / 2 makes these channels 0 to 3. "#ff8000" gives 1,
        // 128/255 and 0, with alpha staying 1.
        for (size_t i = 1; ok && i < s.size(); i += 2) {
            int hi = Hex(s[i]), lo = Hex(s[i + 1]);
            ok = hi >= 0 && lo >= 0;
            if (ok) ch[(i - 1) / 2] = float(hi * 16 + lo) / 255.0f;
        }
        if (!ok) {
            ctx.Error("\"" + s + "\" is not a colour (#rrggbb or #rrggbbaa)");
            return;
        }
        c = {ch[0], ch[1], ch[2], ch[3]};
        return;
    }
    float v[4] = {0, 0, 0, 1};
    if (LoadFloats(j, v, 3, 4, ctx)) c = {v[0], v[1], v[2], v[3]};
}

Json FieldOps<LayerMask>::Dump(const LayerMask& m) {
    Json out = Json::array();
    for (int i = 0; i < 32; ++i) {
        if (!m.Contains(i)) continue;
        std::string name = Layers::LayerToName(i);
        // A layer without a name is written as its index, which Load accepts inside a list.
        out.push_back(name.empty() ? Json(i) : Json(name));
    }
    return out;
}

void FieldOps<LayerMask>::Load(const Json& j, LayerMask& m, LoadContext& ctx) {
    // A bare number is the mask's bits, while a number inside a list is a layer index: 8 selects
    // layer 3, [8] selects layer 8.
    if (j.is_number_integer()) {
        // Read as unsigned so that bit 31 can be given: 4294967295 is stored as -1, with all 32
        // bits set. A negative number is reported.
        if (auto bits = IntegerOf<uint32_t>(j))
            m.value = static_cast<int>(*bits);
        else
            OutOfRange(ctx, j, "a mask of 32 layers, 0 to 4294967295");
        return;
    }
    // A single name becomes a list of one, so the loop below serves both forms.
    Json names = j.is_string() ? Json::array({j}) : j;
    if (!names.is_array()) {
        WrongType(ctx, "a list of layer names", j);
        return;
    }
    LayerMask out;
    for (const auto& n : names) {
        int layer = n.is_string()           ? Layers::NameToLayer(n.get<std::string>())
                    : n.is_number_integer() ? IntegerOf<int>(n).value_or(-1)
                                            : -1;
        // This also keeps the shift below within 32 bits. An unknown entry is reported and
        // skipped, and the mask still takes the layers that were found.
        if (layer < 0 || layer >= 32) {
            ctx.Error("unknown layer " + n.dump());
            continue;
        }
        out.value |= 1 << layer;
    }
    m = out;
}

}  // namespace ph
