#pragma once
// The field list of a component drives loading, copying and dumping:
//
//   template <class V> void fields(V& v) {
//       v("characterColor", characterColor);
//       v("selectedGrids", selectedGrids);
//       v.Property("isEmpty", [this] { return selectedGrids.empty(); });  // dumped only
//   }
//
// FieldOps<T> says how one field type is copied (with reference remapping), written to JSON and
// read from JSON.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Asset.h"
#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ph {

using Json = nlohmann::ordered_json;

// Maps handles of a copied hierarchy to their copies; everything else maps to itself.
class CopyContext {
  public:
    void Add(Handle from, Handle to) { map_[Key(from)] = to; }
    Handle Map(Handle h) const {
        auto it = map_.find(Key(h));
        return it == map_.end() ? h : it->second;
    }
    void Reserve(size_t n) { map_.reserve(n); }

  private:
    static uint64_t Key(Handle h) { return uint64_t(h.index) << 32 | h.generation; }
    std::unordered_map<uint64_t, Handle> map_;
};

// What loading needs from the content system: names resolved to objects, templates and assets,
// and errors that carry the file and the JSON path of the value being read. The path grows and
// shrinks through PathStep alone.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    virtual GameObject* ResolveObject(const std::string& path) = 0;
    virtual GameObject* ResolveTemplate(const std::string& name) = 0;
    virtual std::shared_ptr<Asset> ResolveAsset(const char* kind, const std::string& name) = 0;

    // Reports a fault of the value being read, named by the file and the current path.
    void Error(const std::string& message);
    // Reports a fault one step below the current path: of the key `key`, or of list item `index`.
    void ErrorAt(const std::string& key, const std::string& message);
    void ErrorAt(size_t index, const std::string& message);
    bool failed() const { return !errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }

    // The JSON path of the value being read, like "objects[2].components[0].fields.speed".
    std::string Path() const;
    // The same path as its steps ("objects", "[2]", ...), outermost first.
    const std::vector<std::string>& PathSteps() const { return path_; }

    std::string file;  // named in every error

  protected:
    // Puts the path back to steps saved earlier (a build reading fields after the fact).
    void SetPathSteps(std::vector<std::string> steps) { path_ = std::move(steps); }

  private:
    friend class PathStep;
    std::vector<std::string> path_;
    std::vector<std::string> errors_;
};

// One step deeper into the JSON path for as long as it lives, so every error reported meanwhile
// names the key or list item being read:
//
//   PathStep notes(ctx, "notes");
//   for (size_t i = 0; i < list.size(); ++i) {
//       PathStep item(ctx, i);
//       ReadNote(list[i], ctx);  // errors read "...notes[3].wave: ..."
//   }
class [[nodiscard]] PathStep {
  public:
    PathStep(LoadContext& ctx, std::string key) : ctx_(ctx) {
        ctx_.path_.push_back(std::move(key));
    }
    PathStep(LoadContext& ctx, size_t index) : PathStep(ctx, "[" + std::to_string(index) + "]") {}
    ~PathStep() { ctx_.path_.pop_back(); }
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;

  private:
    LoadContext& ctx_;
};

// A load context that resolves nothing: for values without references (the runner's `set`).
class PlainLoadContext : public LoadContext {
  public:
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
    GameObject* ResolveTemplate(const std::string&) override { return nullptr; }
    std::shared_ptr<Asset> ResolveAsset(const char*, const std::string&) override {
        return nullptr;
    }
};

// The name a reference is dumped as: the target object's name.
Json DumpReference(const Object* target);
// Floats are dumped through their shortest decimal form, so 0.1f reads as 0.1.
double ShortestDouble(float f);

template <class T, class Enable = void>
struct FieldOps;  // no default: an unsupported field type is a compile error

template <class S>
concept FieldStruct = std::is_class_v<S> && requires(S& s) {
    &S::template fields<int>;
};

// Walks a field list pairwise: the field of `dst` and the field at the same offset in `src`.
struct CopyVisitor {
    const char* srcBase;
    char* dstBase;
    const CopyContext& ctx;
    template <class F>
    void operator()(const char*, F& dst) {
        const F& src =
            *reinterpret_cast<const F*>(srcBase + (reinterpret_cast<char*>(&dst) - dstBase));
        FieldOps<F>::Copy(src, dst, ctx);
    }
    template <class G>
    void Property(const char*, G&&) {}
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

struct DumpVisitor {
    Json& out;
    template <class F>
    void operator()(const char* name, F& f) {
        if constexpr (kIsOptional<F>) {
            if (!f) return;  // an optional field that is not set is left out
        }
        out[name] = FieldOps<F>::Dump(f);
    }
    template <class G>
    void Property(const char* name, G&& getter) {
        using R = std::decay_t<decltype(getter())>;
        R value = getter();
        out[name] = FieldOps<R>::Dump(value);
    }
};

struct LoadVisitor {
    const Json& in;
    LoadContext& ctx;
    std::vector<std::string> seen;
    template <class F>
    void operator()(const char* name, F& f) {
        seen.emplace_back(name);
        auto it = in.find(name);
        if (it == in.end()) return;
        PathStep step(ctx, name);
        FieldOps<F>::Load(*it, f, ctx);
    }
    template <class G>
    void Property(const char* name, G&&) {
        seen.emplace_back(name);
        if (in.contains(name)) ctx.ErrorAt(name, "is read-only and cannot be set");
    }
    // Reports every key of `in` that is not a field, as `message`.
    void ReportUnknown(const std::string& message);
};

// Field names in declaration order.
struct NameVisitor {
    std::vector<std::string> names;
    template <class F>
    void operator()(const char* name, F&) {
        names.emplace_back(name);
    }
    template <class G>
    void Property(const char* name, G&&) {
        names.emplace_back(name);
    }
};

// A type whose values have limits beyond their kinds (a range, a list that must not be empty)
// checks them after its fields are read, reporting each fault through `ctx` like any load error:
//   void CheckLoaded(const Json& in, LoadContext& ctx) const;  // `in`: the fields as written
template <class S>
concept ChecksLoaded = requires(const S& s, const Json& in, LoadContext& ctx) {
    s.CheckLoaded(in, ctx);
};

template <class S>
void CopyFields(const S& src, S& dst, const CopyContext& ctx) {
    CopyVisitor v{reinterpret_cast<const char*>(&src), reinterpret_cast<char*>(&dst), ctx};
    dst.fields(v);
}
template <class S>
Json DumpFields(S& s) {
    Json out = Json::object();
    DumpVisitor v{out};
    s.fields(v);
    return out;
}
template <class S>
void LoadFields(const Json& in, S& s, LoadContext& ctx, const char* typeName) {
    if (!in.is_object()) {
        ctx.Error("expected an object of fields");
        return;
    }
    LoadVisitor v{in, ctx, {}};
    s.fields(v);
    v.ReportUnknown(std::string("unknown field of ") + typeName);
    if constexpr (ChecksLoaded<S>) s.CheckLoaded(in, ctx);
}
// The same for the parameters of a content generator: an unknown key is reported as
// "unknown <what> (<every field name>)", so the author sees what may be written.
template <class S>
void LoadParams(const Json& in, S& s, LoadContext& ctx, const std::string& what) {
    LoadVisitor v{in, ctx, {}};
    s.fields(v);
    std::string names;
    for (const auto& n : v.seen)
        names += (names.empty() ? "" : ", ") + n;
    v.ReportUnknown("unknown " + what + " (" + names + ")");
    if constexpr (ChecksLoaded<S>) s.CheckLoaded(in, ctx);
}

// ---- Plain values ------------------------------------------------------------------------

void WrongType(LoadContext& ctx, const char* expected, const Json& got);

template <class T>
struct PlainCopy {
    static void Copy(const T& src, T& dst, const CopyContext&) { dst = src; }
};

template <>
struct FieldOps<bool> : PlainCopy<bool> {
    static Json Dump(const bool& v) { return v; }
    static void Load(const Json& j, bool& v, LoadContext& ctx) {
        if (j.is_boolean())
            v = j.get<bool>();
        else
            WrongType(ctx, "a boolean", j);
    }
};

// The integer a JSON number holds when it has no fraction and fits I; nothing otherwise, so a
// value never wraps (4294967299 does not load as 3).
template <class I>
std::optional<I> IntegerOf(const Json& j) {
    using L = std::numeric_limits<I>;
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u <= static_cast<uint64_t>(L::max())) return static_cast<I>(u);
    } else if (j.is_number_integer()) {
        int64_t i = j.get<int64_t>();
        if (i >= static_cast<int64_t>(L::min()) &&
            (i < 0 || static_cast<uint64_t>(i) <= static_cast<uint64_t>(L::max())))
            return static_cast<I>(i);
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        if (d == std::trunc(d) && d >= static_cast<double>(L::min()) &&
            d < static_cast<double>(L::max()) + 1.0)
            return static_cast<I>(d);
    }
    return std::nullopt;
}

// Reports a number that is outside what its field can hold.
void OutOfRange(LoadContext& ctx, const Json& got, const std::string& range);

template <class I>
struct FieldOps<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    : PlainCopy<I> {
    static Json Dump(const I& v) { return v; }
    static void Load(const Json& j, I& v, LoadContext& ctx) {
        if (auto i = IntegerOf<I>(j))
            v = *i;
        else if (!j.is_number() ||
                 (j.is_number_float() && j.get<double>() != std::trunc(j.get<double>())))
            WrongType(ctx, "an integer", j);
        else
            OutOfRange(ctx, j,
                       "an integer from " + std::to_string(std::numeric_limits<I>::min()) + " to " +
                           std::to_string(std::numeric_limits<I>::max()));
    }
};

// Reads a number into a float; a number no float holds (such as 1e39) is reported.
bool LoadFloat(const Json& j, float& v, LoadContext& ctx, const char* expected = "a number");

template <>
struct FieldOps<float> : PlainCopy<float> {
    static Json Dump(const float& v) { return ShortestDouble(v); }
    static void Load(const Json& j, float& v, LoadContext& ctx) { LoadFloat(j, v, ctx); }
};

template <>
struct FieldOps<double> : PlainCopy<double> {
    static Json Dump(const double& v) { return v; }
    static void Load(const Json& j, double& v, LoadContext& ctx) {
        if (j.is_number())
            v = j.get<double>();
        else
            WrongType(ctx, "a number", j);
    }
};

template <>
struct FieldOps<std::string> : PlainCopy<std::string> {
    static Json Dump(const std::string& v) { return v; }
    static void Load(const Json& j, std::string& v, LoadContext& ctx) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            WrongType(ctx, "a string", j);
    }
};

bool LoadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx);

template <>
struct FieldOps<Vector2> : PlainCopy<Vector2> {
    static Json Dump(const Vector2& v) {
        return Json::array({ShortestDouble(v.x), ShortestDouble(v.y)});
    }
    static void Load(const Json& j, Vector2& v, LoadContext& ctx) {
        LoadFloats(j, &v.x, 2, 2, ctx);
    }
};
// Written [x, y], two integers.
template <>
struct FieldOps<Vector2Int> : PlainCopy<Vector2Int> {
    static Json Dump(const Vector2Int& v) { return Json::array({v.x, v.y}); }
    static void Load(const Json& j, Vector2Int& v, LoadContext& ctx);
};
template <>
struct FieldOps<Vector3> : PlainCopy<Vector3> {
    static Json Dump(const Vector3& v) {
        return Json::array({ShortestDouble(v.x), ShortestDouble(v.y), ShortestDouble(v.z)});
    }
    static void Load(const Json& j, Vector3& v, LoadContext& ctx) {
        LoadFloats(j, &v.x, 3, 3, ctx);
    }
};
template <>
struct FieldOps<Vector4> : PlainCopy<Vector4> {
    static Json Dump(const Vector4& v) {
        return Json::array(
            {ShortestDouble(v.x), ShortestDouble(v.y), ShortestDouble(v.z), ShortestDouble(v.w)});
    }
    static void Load(const Json& j, Vector4& v, LoadContext& ctx) {
        LoadFloats(j, &v.x, 4, 4, ctx);
    }
};
// Quaternions are written [x, y, z, w]; three numbers are read as Euler angles in degrees.
template <>
struct FieldOps<Quaternion> : PlainCopy<Quaternion> {
    static Json Dump(const Quaternion& q);
    static void Load(const Json& j, Quaternion& q, LoadContext& ctx);
};
// Colours are written [r, g, b, a]; files may also say [r, g, b] or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldOps<Color> : PlainCopy<Color> {
    static Json Dump(const Color& c);
    static void Load(const Json& j, Color& c, LoadContext& ctx);
};
// Layer masks are written as the list of layer names; files may also give a number.
template <>
struct FieldOps<LayerMask> : PlainCopy<LayerMask> {
    static Json Dump(const LayerMask& m);
    static void Load(const Json& j, LayerMask& m, LoadContext& ctx);
};

template <NamedEnum E>
struct FieldOps<E> : PlainCopy<E> {
    static Json Dump(const E& v) { return EnumName(v); }
    static void Load(const Json& j, E& v, LoadContext& ctx) {
        const EnumInfo& info = EnumInfoFor<E>();
        if (j.is_string()) {
            if (auto value = info.ValueOf(j.get<std::string>()))
                v = static_cast<E>(*value);
            else
                ctx.Error("\"" + j.get<std::string>() + "\" is not a " + info.typeName());
        } else if (auto i = IntegerOf<int>(j); i && j.is_number_integer()) {
            if (info.NameOf(*i) != std::to_string(*i))
                v = static_cast<E>(*i);
            else
                ctx.Error(j.dump() + " is not a " + info.typeName() + " value");
        } else if (j.is_number_integer()) {
            ctx.Error(j.dump() + " is not a " + info.typeName() + " value");
        } else {
            WrongType(ctx, ("a " + info.typeName() + " name").c_str(), j);
        }
    }
};

// ---- References --------------------------------------------------------------------------

template <class T>
Object* ReferenceTarget(GameObject* go, LoadContext& ctx, const std::string& what) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return go;
    } else {
        if (T* c = go->GetComponent<T>()) return c;
        ctx.Error(what + " has no component of the needed type");
        return nullptr;
    }
}

template <class T>
struct FieldOps<Ref<T>> {
    static void Copy(const Ref<T>& src, Ref<T>& dst, const CopyContext& ctx) {
        dst.SetHandle(ctx.Map(src.handle()));
    }
    static Json Dump(const Ref<T>& r) { return DumpReference(r.get()); }
    static void Load(const Json& j, Ref<T>& r, LoadContext& ctx) {
        if (j.is_null()) {
            r = nullptr;
        } else if (j.is_string()) {
            std::string path = j.get<std::string>();
            GameObject* go = ctx.ResolveObject(path);
            if (!go) ctx.Error("no object at path \"" + path + "\"");
            r = Ref<T>(static_cast<T*>(ReferenceTarget<T>(go, ctx, "object \"" + path + "\"")));
        } else {
            WrongType(ctx, "an object path or null", j);
        }
    }
};

template <class T>
struct FieldOps<TemplateRef<T>> {
    static void Copy(const TemplateRef<T>& src, TemplateRef<T>& dst, const CopyContext& ctx) {
        dst.SetHandle(ctx.Map(src.handle()));
    }
    static Json Dump(const TemplateRef<T>& r) { return DumpReference(r.get()); }
    static void Load(const Json& j, TemplateRef<T>& r, LoadContext& ctx) {
        if (j.is_null()) {
            r = nullptr;
        } else if (j.is_string()) {
            std::string name = j.get<std::string>();
            GameObject* go = ctx.ResolveTemplate(name);
            if (!go) ctx.Error("no template named \"" + name + "\"");
            r = TemplateRef<T>(
                static_cast<T*>(ReferenceTarget<T>(go, ctx, "template \"" + name + "\"")));
        } else {
            WrongType(ctx, "a template name or null", j);
        }
    }
};

template <class T>
struct FieldOps<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Copy(const std::shared_ptr<T>& src, std::shared_ptr<T>& dst, const CopyContext&) {
        dst = src;
    }
    static Json Dump(const std::shared_ptr<T>& a) { return a ? Json(a->name) : Json(nullptr); }
    static void Load(const Json& j, std::shared_ptr<T>& a, LoadContext& ctx) {
        if (j.is_null()) {
            a = nullptr;
        } else if (j.is_string()) {
            std::string name = j.get<std::string>();
            a = std::dynamic_pointer_cast<T>(ctx.ResolveAsset(T::kAssetKind, name));
            if (!a) ctx.Error(std::string("no ") + T::kAssetKind + " named \"" + name + "\"");
        } else {
            WrongType(ctx, "an asset name or null", j);
        }
    }
};

// ---- Containers and nested structs -------------------------------------------------------

template <class E>
struct FieldOps<std::vector<E>> {
    static void Copy(const std::vector<E>& src, std::vector<E>& dst, const CopyContext& ctx) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            FieldOps<E>::Copy(src[i], dst[i], ctx);
    }
    static Json Dump(const std::vector<E>& v) {
        Json out = Json::array();
        for (const E& e : v)
            out.push_back(FieldOps<E>::Dump(e));
        return out;
    }
    static void Load(const Json& j, std::vector<E>& v, LoadContext& ctx) {
        if (!j.is_array()) {
            WrongType(ctx, "a list", j);
            return;
        }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            PathStep item(ctx, i);
            FieldOps<E>::Load(j[i], v[i], ctx);
        }
    }
};

// An optional field is set exactly when its key is given, and dumped only when set.
template <class T>
struct FieldOps<std::optional<T>> {
    static void Copy(const std::optional<T>& src, std::optional<T>& dst, const CopyContext& ctx) {
        if (!src) {
            dst.reset();
            return;
        }
        if (!dst) dst.emplace();
        FieldOps<T>::Copy(*src, *dst, ctx);
    }
    static Json Dump(const std::optional<T>& o) { return o ? FieldOps<T>::Dump(*o) : Json(); }
    static void Load(const Json& j, std::optional<T>& o, LoadContext& ctx) {
        T value{};
        FieldOps<T>::Load(j, value, ctx);
        o = std::move(value);
    }
};

template <FieldStruct S>
struct FieldOps<S> {
    static void Copy(const S& src, S& dst, const CopyContext& ctx) { CopyFields(src, dst, ctx); }
    static Json Dump(const S& s) { return DumpFields(const_cast<S&>(s)); }
    static void Load(const Json& j, S& s, LoadContext& ctx) { LoadFields(j, s, ctx, "value"); }
};

}  // namespace ph
