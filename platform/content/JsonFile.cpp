#include "platform/content/JsonFile.h"

#include <fstream>
#include <sstream>

namespace ph {

// nlohmann reports a byte offset; authors want a line and a column.
static std::string Where(const std::string& text, size_t byte) {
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
static std::string Reason(const std::string& what) {
    size_t at = what.find(": ", what.find("parse error"));
    return at == std::string::npos ? what : what.substr(at + 2);
}

std::optional<Json> ParseJson(const std::string& text, const std::string& shownName,
                              std::vector<std::string>& errors) {
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        errors.push_back(shownName + ": " + Where(text, e.byte) + ": " + Reason(e.what()));
    }
    return std::nullopt;
}

std::optional<Json> ReadJsonFile(const std::string& path, const std::string& shownName,
                                 std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(shownName + ": cannot open the file");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), shownName, errors);
}

}  // namespace ph
