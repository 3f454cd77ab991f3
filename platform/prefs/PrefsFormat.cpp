#include "platform/prefs/PrefsFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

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
    } catch (const json::parse_error& e) {
        return Fail(std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) return Fail("the top level is not an object");
    for (const auto& [name, _] : doc.items())
        if (name != "format" && name != "version" && name != "values")
            return Fail("unknown key '/" + name + "'");
    if (!doc.contains("format") || doc.at("format") != kFormatName)
        return Fail(std::string("'/format' is not \"") + kFormatName + "\"");
    if (!doc.contains("version") || doc.at("version") != kFormatVersion)
        return Fail("'/version' is not " + std::to_string(kFormatVersion));
    if (!doc.contains("values") || !doc.at("values").is_object())
        return Fail("'/values' is missing or not an object");

    PrefsMap values;
    for (const auto& [key, entry] : doc.at("values").items()) {
        const std::string where = "'/values/" + key + "'";
        if (!entry.is_object() || entry.size() != 1)
            return Fail(where + " is not an object with exactly one of int, float or text");
        const std::string& kind = entry.begin().key();
        const json& v = entry.begin().value();
        if (kind == "int") {
            int32_t i = 0;
            if (!DecodeInt(v, i)) return Fail(where + " int is not a 32-bit integer");
            values.emplace(key, i);
        } else if (kind == "float") {
            float f = 0;
            if (!DecodeFloat(v, f)) return Fail(where + " float is not a float");
            values.emplace(key, f);
        } else if (kind == "text") {
            if (!v.is_string()) return Fail(where + " text is not a string");
            values.emplace(key, v.get<std::string>());
        } else {
            return Fail(where + " has unknown kind '" + kind + "'");
        }
    }
    out = std::move(values);
    return {};
}

}  // namespace ph
