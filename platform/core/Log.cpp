#include "platform/core/Log.h"

#include <cstdio>

namespace ph {
namespace {
std::vector<Log::Line>& Storage() {
    static std::vector<Log::Line> lines;
    return lines;
}
bool g_echo = false;
}  // namespace

void Log::Info(std::string_view text) {
    Add(Level::Info, text);
}
void Log::Warning(std::string_view text) {
    Add(Level::Warning, text);
}
void Log::Error(std::string_view text) {
    Add(Level::Error, text);
}

const std::vector<Log::Line>& Log::Lines() {
    return Storage();
}
void Log::Clear() {
    Storage().clear();
}
void Log::SetEcho(bool echo) {
    g_echo = echo;
}

// A caller can note Lines().size() beforehand and pass it as `from` to test only later lines; an
// index past the end finds nothing.
bool Log::Contains(std::string_view text, size_t from) {
    const auto& lines = Storage();
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].text == text) return true;
    return false;
}

std::string Log::Excerpt(std::string_view text, size_t max) {
    if (text.size() <= max) return std::string(text);
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a UTF-8 character
    return std::string(text.substr(0, cut)) + "\u2026 (" + std::to_string(text.size()) + " bytes)";
}

void Log::Add(Level level, std::string_view raw) {
    const std::string text = Excerpt(raw, kMaxLineBytes);
    Storage().push_back({level, text});
    if (g_echo) {
        const char* tag = level == Level::Error     ? "error: "
                          : level == Level::Warning ? "warning: "
                                                    : "";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}

}  // namespace ph
