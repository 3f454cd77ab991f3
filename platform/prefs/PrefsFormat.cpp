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

// Reads a file that does not parse as far as it goes, keeping every value entry that was
// complete before the fault (a file cut short keeps what it wrote before the cut). Nothing is
// kept unless "format" named this format and "version", if it came, was this version.
class Salvage : public nlohmann::json_sax<json> {
  public:
    PrefsMap kept() const { return formatOk_ && !versionBad_ ? values_ : PrefsMap{}; }

    bool null() override { return Scalar(nullptr); }
    bool boolean(bool v) override { return Scalar(v); }
    bool number_integer(number_integer_t v) override { return Scalar(v); }
    bool number_unsigned(number_unsigned_t v) override { return Scalar(v); }
    bool number_float(number_float_t v, const string_t&) override { return Scalar(v); }
    bool string(string_t& v) override { return Scalar(v); }
    bool binary(binary_t&) override { return Scalar(nullptr); }
    bool start_object(std::size_t) override {
        ++depth_;
        if (depth_ == 2) valuesObject_ = true;
        if (depth_ == 3) entry_ = json::object();
        if (depth_ > 3) entry_ = nullptr;  // a nested object: not a value entry
        return true;
    }
    bool key(string_t& k) override {
        if (depth_ == 1) top_ = k;
        if (depth_ == 2) key_ = k;
        if (depth_ == 3) kind_ = k;
        return true;
    }
    bool end_object() override {
        if (depth_ == 3 && InValues()) {
            std::string why;
            if (auto v = DecodeEntry(key_, entry_, why)) values_.insert_or_assign(key_, *v);
        }
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        ++depth_;
        if (depth_ == 2) valuesObject_ = false;
        if (depth_ >= 3) entry_ = nullptr;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool InValues() const { return top_ == "values" && valuesObject_; }
    template <class T>
    bool Scalar(T&& v) {
        if (depth_ == 1 && top_ == "format") formatOk_ = json(v) == kFormatName;
        if (depth_ == 1 && top_ == "version") versionBad_ = json(v) != kFormatVersion;
        if (depth_ == 3 && entry_.is_object()) entry_[kind_] = std::forward<T>(v);
        return true;
    }

    int depth_ = 0;
    std::string top_, key_, kind_;
    json entry_;
    PrefsMap values_;
    bool formatOk_ = false, versionBad_ = false, valuesObject_ = false;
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
        Salvage salvage;
        json::sax_parse(text, &salvage);
        out = salvage.kept();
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
