#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ph {

// One command of a scenario script, as written.
struct ScenarioLine {
    int number = 0;                  // line in the file, from 1
    std::string text;                // the command line without its comment
    std::string command;             // the first word
    std::vector<std::string> args;   // the other words; quoted words keep their quotes
    std::string rest;                // everything after the command word
    std::vector<std::string> block;  // the lines of a block command, up to its `end`
};

// A script the runner cannot carry out: an unknown command, a missing block end, a bad
// argument. The runner stops and exits 2.
class WrongCommand : public std::runtime_error {
  public:
    explicit WrongCommand(const std::string& what) : std::runtime_error(what) {}
};

// Splits a script into commands. `isBlock(name)` says which commands take the lines up to `end`;
// those lines come verbatim (no comments: board rows use '#'). Throws WrongCommand (with the
// line number set in `badLine`) for an unterminated block or a line that is not UTF-8 text.
std::vector<ScenarioLine> ParseScenario(const std::string& text, bool (*isBlock)(std::string_view),
                                        int& badLine);

// The text of a line up to its comment: '#' outside quotes, at the start or after a space.
std::string StripComment(std::string_view line);
// Words separated by spaces; "quoted words" may hold spaces and keep their quotes.
std::vector<std::string> SplitWords(std::string_view text);
// A word without its surrounding quotes (with \" and \\ undone); other words as they are.
std::string Unquote(std::string_view word);
std::string Trim(std::string_view text);
// True when `text` is well-formed UTF-8: no stray or missing continuation bytes, overlong forms,
// surrogates or values past U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace ph
