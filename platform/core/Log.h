#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ph {

// The engine's log: every line is kept so tests and the scenario runner can read what was said.
class Log {
  public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // Every line since start-up or the last Clear(), oldest first.
    static const std::vector<Line>& Lines();
    static void Clear();
    // Mirror lines to stderr as they arrive (the executable turns this on; tests keep it off).
    static void SetEcho(bool echo);
    // True when some line with exactly this text was logged at or after index `from`.
    static bool Contains(std::string_view text, size_t from = 0);

    // A line holds at most this many bytes; a longer one is cut (Excerpt), so a huge text that
    // reaches a message costs one short line.
    static constexpr size_t kMaxLineBytes = 4000;
    // `text` as it may go into a line: whole up to `max` bytes, else its start (cut at a
    // character's boundary) followed by "… (<n> bytes)".
    static std::string Excerpt(std::string_view text, size_t max = 200);

  private:
    static void Add(Level level, std::string_view text);
};

}  // namespace ph
