/*
 * Reads the values a script writes, compares them with dumped ones and picks values out of a dump
 * by path. Both sides of a comparison are JSON, so a check reads the expected text with
 * ParseScenarioValue, takes the actual value with ValueAtPath and hands both to CompareValues.
 * Mistakes in the script are thrown as WrongCommand, while a path that leads nowhere returns
 * nothing and gives the reason in `why`.
 */
#include "app/ScenarioValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "app/ScenarioScript.h"
#include "platform/content/JsonFile.h"

namespace ph {

namespace {

// How deep lists and objects nest in `text`, counted outside strings, up to one past `limit`.
int NestingDepth(std::string_view text, int limit) {
    // Brackets are only counted, not paired, so text that is not valid JSON gets a depth too.
    int depth = 0, deepest = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        char c = text[i];
        if (quoted) {
            // Skips the escaped character, so \" does not end the string and the brackets after it
            // stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Json ParseScenarioValue(std::string_view text) {
    std::string t = Trim(text);
    if (t.empty()) return Json("");
    // The runner walks values recursively (compare, print, set): a value may nest as deep as
    // content may, no deeper.
    if (NestingDepth(t, kMaxJsonDepth) > kMaxJsonDepth)
        throw WrongCommand("a value nests lists and objects at most " +
                           std::to_string(kMaxJsonDepth) + " deep");
    // With exceptions off, text that is not JSON comes back as a discarded value and is taken as a
    // word: `5` is a number, `"5"` and `Red` are text, and so is an unfinished list such as `[1,
    // 2`.
    Json j = Json::parse(t, nullptr, false);
    if (!j.is_discarded()) return j;
    return Json(Unquote(t));
}

CompareOp ParseCompareOp(std::string_view w) {
    if (w == "==") return CompareOp::Equal;
    if (w == "!=") return CompareOp::NotEqual;
    if (w == "<") return CompareOp::Less;
    if (w == "<=") return CompareOp::LessEqual;
    if (w == ">") return CompareOp::Greater;
    if (w == ">=") return CompareOp::GreaterEqual;
    throw WrongCommand("expected one of == != < <= > >=, got \"" + std::string(w) + "\"");
}

const char* CompareOpText(CompareOp op) {
    switch (op) {
        case CompareOp::Equal:
            return "==";
        case CompareOp::NotEqual:
            return "!=";
        case CompareOp::Less:
            return "<";
        case CompareOp::LessEqual:
            return "<=";
        case CompareOp::Greater:
            return ">";
        case CompareOp::GreaterEqual:
            return ">=";
    }
    return "?";
}

static bool SameNumber(const Json& a, const Json& b) {
    // Two integers compare exactly; as floats, 16777217 and 16777216 would be the same.
    if (a.is_number_integer() && b.is_number_integer()) return a.get<int64_t>() == b.get<int64_t>();
    double x = a.get<double>(), y = b.get<double>();
    // A float field holding 0.1 is 0.100000001490116 as a double, yet it has to equal the 0.1 a
    // script writes; narrowing both gives the same float.
    if (static_cast<float>(x) == static_cast<float>(y)) return true;
    // Catches values that differ only by rounding but fall on two sides of a float boundary. The
    // margin is 1e-9 up to a size of 1 and grows with the larger value beyond that.
    return std::abs(x - y) <= 1e-9 * std::max({1.0, std::abs(x), std::abs(y)});
}

static bool Same(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) return SameNumber(a, b);
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding every key of `a` in `b` is enough; `b` cannot hold an extra
        // one. The order of keys does not matter.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !Same(it.value(), b[it.key()])) return false;
        return true;
    }
    // Values of different kinds end here and are unequal: the text "5" is not the number 5.
    return a == b;
}

bool CompareValues(const Json& actual, CompareOp op, const Json& expected) {
    if (op == CompareOp::Equal) return Same(actual, expected);
    if (op == CompareOp::NotEqual) return !Same(actual, expected);
    // A non-number on the script's side is a wrong command, while a non-number found in the game
    // only makes the comparison false.
    if (!expected.is_number())
        throw WrongCommand(std::string(CompareOpText(op)) + " needs a number");
    if (!actual.is_number()) return false;
    double a = actual.get<double>(), e = expected.get<double>();
    // Keeps ordering in step with ==: a float 0.1 is slightly above the double 0.1, but `> 0.1` is
    // false and `<= 0.1` is true because they count as the same number.
    bool same = SameNumber(actual, expected);
    switch (op) {
        case CompareOp::Less:
            return a < e && !same;
        case CompareOp::LessEqual:
            return a <= e || same;
        case CompareOp::Greater:
            return a > e && !same;
        case CompareOp::GreaterEqual:
            return a >= e || same;
        default:
            return false;
    }
}

std::optional<Json> ValueAtPath(const Json& root, const std::vector<std::string>& path,
                                std::string& why) {
    const Json* at = &root;
    std::string walked;
    for (const auto& part : path) {
        // Keys of an object come first, so a field that is itself called `size` is read as a
        // field; only a list answers `size` with its length.
        if (at->is_object() && at->contains(part)) {
            at = &(*at)[part];
        } else if (at->is_array() && part == "size") {
            return Json(at->size());
        } else if (at->is_array() && !part.empty() &&
                   std::all_of(part.begin(), part.end(), ::isdigit)) {
            size_t i = SIZE_MAX;  // more digits than a size holds: past the end like any other
            // When the number does not fit, from_chars leaves `i` as it was, so the bounds check
            // below still refuses it.
            std::from_chars(part.data(), part.data() + part.size(), i);
            if (i >= at->size()) {
                why = walked + " has " + std::to_string(at->size()) + " entries, no [" + part + "]";
                return std::nullopt;
            }
            at = &(*at)[i];
        } else {
            why = (walked.empty() ? "the component" : walked) + " has no " + part;
            return std::nullopt;
        }
        // The part of the path already followed, for messages: in `items.7` with three entries,
        // `why` reads "items has 3 entries, no [7]".
        walked += (walked.empty() ? "" : ".") + part;
    }
    return *at;
}

}  // namespace ph
