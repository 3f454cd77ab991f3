#include "platform/prefs/PrefsFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace ph {
namespace {

using nlohmann::json;

constexpr const char* kFormatName = "pairhop-prefs";
constexpr int kFormatVersion = 1;

// Finite floats are stored as numbers (the double holds the float exactly and the JSON writer
// prints doubles so that they read back exactly). Infinities and NaNs have no JSON number, so
// they are text; a NaN keeps its bit pattern so even its payload survives.
json EncodeFloat(float f) {
    if (std::isfinite(f)) return static_cast<double>(f);
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    char bits[16];
    auto r = std::to_chars(bits, bits + sizeof bits, std::bit_cast<uint32_t>(f), 16);
    return "nan:" + std::string(bits, r.ptr);
}

bool DecodeFloat(const json& j, float& out) {
    if (j.is_number()) {
        double d = j.get<double>();
        if (d < -std::numeric_limits<float>::max() || d > std::numeric_limits<float>::max())
            return false;
        out = static_cast<float>(d);
        return true;
    }
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "inf" || s == "-inf") {
        out = s[0] == '-' ? -std::numeric_limits<float>::infinity()
                          : std::numeric_limits<float>::infinity();
        return true;
    }
    if (s.rfind("nan:", 0) != 0) return false;
    uint32_t bits = 0;
    auto r = std::from_chars(s.data() + 4, s.data() + s.size(), bits, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = std::bit_cast<float>(bits);
    return std::isnan(out);
}

bool DecodeInt(const json& j, int32_t& out) {
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) return false;
    } else if (!j.is_number_integer() || j.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
               j.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    out = static_cast<int32_t>(j.get<int64_t>());
    return true;
}

PrefsResult Fail(std::string why) {
    return {false, std::move(why)};
}

// One value entry {"int": n} | {"float": x} | {"text": "s"}; empty with the reason when it is not
// one of them.
std::optional<PrefsValue> DecodeEntry(const std::string& key, const json& entry, std::string& why) {
    const std::string where = "'/values/" + key + "'";
    if (!entry.is_object() || entry.size() != 1) {
        why = where + " is not an object with exactly one of int, float or text";
        return std::nullopt;
    }
    const std::string& kind = entry.begin().key();
    const json& v = entry.begin().value();
    if (kind == "int") {
        int32_t i = 0;
        if (DecodeInt(v, i)) return i;
        why = where + " int is not a 32-bit integer";
    } else if (kind == "float") {
        float f = 0;
        if (DecodeFloat(v, f)) return f;
        why = where + " float is not a float";
    } else if (kind == "text") {
        if (v.is_string()) return v.get<std::string>();
        why = where + " text is not a string";
    } else {
        why = where + " has unknown kind '" + kind + "'";
    }
    return std::nullopt;
}

// Reads a file that does not parse entry by entry, so that one bad entry (a number no double
// holds, a syntax error inside it) costs only itself: every entry of "values" that parses on its
// own and has the right shape is kept, before and after the bad one. The scan walks the text's
// structure (strings, brackets, commas) without judging it and stops where the structure itself
// breaks, so a file cut short keeps what it held before the cut. Nothing is kept unless "format"
// named this format and "version", if it came, was this version.
class Salvage {
  public:
    explicit Salvage(std::string_view text) : text_(text) {}

    PrefsMap Read() {
        const size_t start = text_.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // a byte-order mark
        Members(Space(start), [this](const std::string& key, size_t at) {
            if (key == "values" && at < text_.size() && text_[at] == '{') return Entries(at);
            size_t end = ValueEnd(at);
            std::optional<json> v = end == kBroken ? std::nullopt : Parse(at, end);
            if (key == "format") formatOk_ = v && *v == kFormatName;
            if (key == "version") versionBad_ = !v || *v != kFormatVersion;
            return end;
        });
        return formatOk_ && !versionBad_ ? values_ : PrefsMap{};
    }

  private:
    static constexpr size_t kBroken = std::string_view::npos;

    // The members of the object at `at`: `member(key, start)` reads the value that starts at
    // `start` and gives where it ends (a member whose key is broken is skipped over). The end of
    // the object, or kBroken where its structure breaks.
    template <class F>
    size_t Members(size_t at, F&& member) {
        if (at >= text_.size() || text_[at] != '{') return kBroken;
        at = Space(at + 1);
        if (at < text_.size() && text_[at] == '}') return at + 1;
        while (true) {
            size_t keyEnd = StringEnd(at);
            size_t colon = keyEnd == kBroken ? kBroken : Space(keyEnd);
            if (colon >= text_.size() || text_[colon] != ':') return kBroken;
            size_t start = Space(colon + 1);
            std::optional<json> key = Parse(at, keyEnd);
            size_t end =
                key && key->is_string() ? member(key->get<std::string>(), start) : ValueEnd(start);
            if (end == kBroken) return kBroken;
            at = Space(end);
            if (at >= text_.size()) return kBroken;
            if (text_[at] == '}') return at + 1;
            if (text_[at] != ',') return kBroken;
            at = Space(at + 1);
        }
    }

    // The entries of "values": each one that decodes is kept (a later one of the same key wins,
    // as in a file that parses).
    size_t Entries(size_t at) {
        return Members(at, [this](const std::string& key, size_t start) {
            size_t end = ValueEnd(start);
            std::string why;
            if (end != kBroken)
                if (std::optional<json> entry = Parse(start, end))
                    if (auto v = DecodeEntry(key, *entry, why)) values_.insert_or_assign(key, *v);
            return end;
        });
    }

    // Where the value starting at `at` ends: after its closing quote or bracket, or at the
    // character that ends a plain word (a number, true). kBroken when the text ends first.
    size_t ValueEnd(size_t at) const {
        if (at >= text_.size()) return kBroken;
        if (text_[at] == '"') return StringEnd(at);
        if (text_[at] != '{' && text_[at] != '[') {
            size_t end = text_.find_first_of(",}] \t\r\n", at);
            if (end == at) return kBroken;
            return end == kBroken ? text_.size() : end;
        }
        size_t depth = 0;
        for (size_t i = at; i < text_.size(); ++i) {
            char c = text_[i];
            if (c == '"') {
                i = StringEnd(i);
                if (i == kBroken) return kBroken;
                --i;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return kBroken;
    }

    // After the closing quote of the string that starts at `at`; kBroken when there is none.
    size_t StringEnd(size_t at) const {
        if (at >= text_.size() || text_[at] != '"') return kBroken;
        for (size_t i = at + 1; i < text_.size(); ++i) {
            if (text_[i] == '\\')
                ++i;
            else if (text_[i] == '"')
                return i + 1;
        }
        return kBroken;
    }

    size_t Space(size_t at) const {
        size_t next = text_.find_first_not_of(" \t\r\n", at);
        return next == kBroken ? text_.size() : next;
    }

    // The JSON text from `start` to `end` on its own; nothing when it does not parse.
    std::optional<json> Parse(size_t start, size_t end) const {
        json v = json::parse(text_.substr(start, end - start), nullptr, false);
        if (v.is_discarded()) return std::nullopt;
        return v;
    }

    std::string_view text_;
    PrefsMap values_;
    bool formatOk_ = false, versionBad_ = false;
};

// "a; b; c and 2 more" for a list of faults.
std::string Summary(const std::vector<std::string>& faults) {
    std::string out;
    const size_t shown = std::min<size_t>(faults.size(), 3);
    for (size_t i = 0; i < shown; ++i)
        out += (i ? "; " : "") + faults[i];
    if (faults.size() > shown) out += " and " + std::to_string(faults.size() - shown) + " more";
    return out;
}

}  // namespace

std::string EncodePrefs(const PrefsMap& values) {
    json entries = json::object();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int32_t>(&value))
            entries[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            entries[key] = {{"float", EncodeFloat(*f)}};
        else
            entries[key] = {{"text", std::get<std::string>(value)}};
    }
    json doc = {
        {"format", kFormatName}, {"version", kFormatVersion}, {"values", std::move(entries)}};
    // Invalid UTF-8 in a text value is written as U+FFFD rather than failing the whole save.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

PrefsResult DecodePrefs(std::string_view text, PrefsMap& out) {
    out.clear();
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number no double holds
        out = Salvage(text).Read();
        return Fail(std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) return Fail("the top level is not an object");
    if (!doc.contains("format") || doc.at("format") != kFormatName)
        return Fail(std::string("'/format' is not \"") + kFormatName + "\"");
    if (!doc.contains("version") || doc.at("version") != kFormatVersion)
        return Fail("'/version' is not " + std::to_string(kFormatVersion));
    if (!doc.contains("values") || !doc.at("values").is_object())
        return Fail("'/values' is missing or not an object");

    std::vector<std::string> faults;
    for (const auto& [name, _] : doc.items())
        if (name != "format" && name != "version" && name != "values")
            faults.push_back("unknown key '/" + name + "'");
    for (const auto& [key, entry] : doc.at("values").items()) {
        std::string why;
        if (auto v = DecodeEntry(key, entry, why))
            out.emplace(key, std::move(*v));
        else
            faults.push_back(why);
    }
    if (!faults.empty()) return Fail(Summary(faults));
    return {};
}

}  // namespace ph
