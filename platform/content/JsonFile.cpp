#include "platform/content/JsonFile.h"

#include <fstream>
#include <sstream>

namespace ph {
namespace {

// nlohmann reports a byte offset; authors want a line and a column.
std::string Where(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's message after its "parse error at ...: " prefix.
std::string Reason(const std::string& what) {
    size_t at = what.find(": ", what.find("parse error"));
    return at == std::string::npos ? what : what.substr(at + 2);
}

// One step of a JSON path: a key, or an index into a list.
struct Step {
    bool isList = false;
    size_t index = 0;
    std::string key;
};

std::string PathText(const std::vector<Step>& steps) {
    std::string out;
    for (const Step& s : steps) {
        if (s.isList) {
            out += '[';
            out += std::to_string(s.index);
            out += ']';
        } else {
            if (!out.empty()) out += '.';
            out += s.key;
        }
    }
    return out;
}

// Follows the JSON path while the text is read, to say where the reader stopped: the library's
// own error for a number no double holds (1e400) names no place.
class PathFinder : public nlohmann::json_sax<Json> {
  public:
    std::string path;
    size_t byte = 0;
    std::string token;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& k) override {
        steps_.back().key = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception&) override {
        Value();  // the value that failed is the open list's next entry
        path = PathText(steps_);
        byte = position;
        token = lastToken;
        return false;
    }

  private:
    bool Open(bool isList) {
        Value();
        steps_.push_back({isList, 0, {}});
        started_.push_back(false);
        return true;
    }
    bool Close() {
        steps_.pop_back();
        started_.pop_back();
        return true;
    }
    // A value starts: in a list, it is the next entry.
    bool Value() {
        if (!steps_.empty() && steps_.back().isList) {
            if (started_.back()) ++steps_.back().index;
            started_.back() = true;
        }
        return true;
    }

    std::vector<Step> steps_;
    std::vector<bool> started_;
};

// The path of the first value nested deeper than the limit, or nothing. Stops descending at the
// limit, so its own recursion is bounded.
std::optional<std::string> TooDeep(const Json& j, int depth, std::vector<Step>& steps) {
    if (!j.is_structured()) return std::nullopt;
    if (depth >= kMaxJsonDepth) return PathText(steps);
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
        steps.push_back(j.is_array() ? Step{true, i, {}} : Step{false, 0, it.key()});
        if (auto found = TooDeep(*it, depth + 1, steps)) return found;
        steps.pop_back();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> ParseJson(const std::string& text, const std::string& shownName,
                              std::vector<std::string>& errors) {
    Json doc;
    try {
        doc = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        errors.push_back(shownName + ": " + Where(text, e.byte) + ": " + Reason(e.what()));
        return std::nullopt;
    } catch (const Json::exception&) {  // a number no double holds
        PathFinder finder;
        Json::sax_parse(text, &finder, nlohmann::detail::input_format_t::json, true, true);
        errors.push_back(shownName + ": " + (finder.path.empty() ? "" : finder.path + ": ") +
                         "the number " + finder.token + " is too large (" +
                         Where(text, finder.byte + 1 - finder.token.size()) + ")");
        return std::nullopt;
    }
    std::vector<Step> steps;
    if (auto path = TooDeep(doc, 0, steps)) {
        errors.push_back(shownName + ": " + *path + ": nested deeper than " +
                         std::to_string(kMaxJsonDepth) + " levels of lists and objects");
        return std::nullopt;
    }
    return doc;
}

std::optional<Json> ReadJsonFile(const std::string& path, const std::string& shownName,
                                 std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        errors.push_back(shownName + ": cannot open the file");
        return std::nullopt;
    }
    const auto size = static_cast<uint64_t>(in.tellg());
    if (size > kMaxContentFileBytes) {
        errors.push_back(shownName + ": the file has " + std::to_string(size) +
                         " bytes, more than the " + std::to_string(kMaxContentFileBytes >> 20) +
                         " MiB a content file may have");
        return std::nullopt;
    }
    in.seekg(0);
    std::stringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), shownName, errors);
}

}  // namespace ph
