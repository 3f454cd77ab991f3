/*
 * Turns the text of a script into a list of commands with their words cut apart. ParseScenario
 * goes line by line: it checks the encoding, strips the comment, splits off the command word and
 * cuts the rest into words, while the rows of a block skip all but the encoding check and a trim.
 * A backslash is an escape only inside quotes, and words keep their quotes, so Unquote is a
 * separate last step.
 */
#include "app/ScenarioScript.h"

#include <sstream>

namespace ph {

std::string Trim(std::string_view text) {
    size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(b, e - b + 1));
}

// `click a#b # note` gives `click a#b`: the first '#' follows a letter and stays, the second
// follows a space and cuts the line.
std::string StripComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted && c == '\\') {
            // Skips the escaped character, so \" does not end the quoted stretch and a '#' further
            // on still counts as text.
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return Trim(line.substr(0, i));
        }
    }
    return Trim(line);
}

// A quote in mid-word does not split the word: `Text@"My Button".color` stays whole. An unclosed
// quote takes everything up to the end of the text into the last word.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> out;
    std::string word;
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted && c == '\\' && i + 1 < text.size()) {
            // The backslash is kept together with its character, because Unquote undoes the
            // escapes later.
            word += c;
            word += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
            word += c;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) out.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) out.push_back(word);
    return out;
}

std::string Unquote(std::string_view word) {
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::string(word);
    std::string out;
    for (size_t i = 1; i + 1 < word.size(); ++i) {
        // A backslash right before the closing quote escapes nothing and is kept; without the
        // bound the closing quote would land in the result.
        if (word[i] == '\\' && i + 2 < word.size()) ++i;
        out += word[i];
    }
    return out;
}

bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char b = byte(i);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length and the range of the second byte (which rules out
        // overlong forms, surrogates and values past U+10FFFF); later bytes are 80..BF.
        size_t length = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before the bytes after the lead are
        // read.
        if (i + length > text.size()) return false;
        if (byte(i + 1) < lo || byte(i + 1) > hi) return false;
        for (size_t k = 2; k < length; ++k)
            if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return false;
        i += length;
    }
    return true;
}

std::vector<ScenarioLine> ParseScenario(const std::string& text, bool (*isBlock)(std::string_view),
                                        int& badLine) {
    std::vector<ScenarioLine> out;
    // A UTF-8 byte-order mark (some editors start a file with one) is no part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(kByteOrderMark.size())
                                                             : text);
    std::string raw;
    int number = 0;
    // Points into `out`, so `out` must not grow while this is set: push_back could move the
    // elements. Block rows go into the command's own list, which keeps that rule.
    ScenarioLine* open = nullptr;  // the block being read
    while (std::getline(in, raw)) {
        ++number;
        if (!IsUtf8(raw)) {
            badLine = number;
            throw WrongCommand("the line is not UTF-8 text");
        }
        if (open) {
            // Trimming also drops the '\r' of a CRLF file, which would otherwise keep `end` from
            // matching. Blank rows are left out of the block.
            std::string row = Trim(raw);
            if (row == "end")
                open = nullptr;
            else if (!row.empty())
                open->block.push_back(row);
            continue;
        }
        std::string line = StripComment(raw);
        if (line.empty()) continue;
        ScenarioLine cmd;
        cmd.number = number;
        cmd.text = line;
        size_t space = line.find_first_of(" \t");
        cmd.command = line.substr(0, space);
        cmd.rest = space == std::string::npos ? std::string() : Trim(line.substr(space));
        cmd.args = SplitWords(cmd.rest);
        out.push_back(std::move(cmd));
        if (isBlock(out.back().command)) open = &out.back();
    }
    if (open) {
        // Reports the line that opened the block, not the last line of the script.
        badLine = open->number;
        throw WrongCommand("`" + open->command + "` starts a block that has no `end` line");
    }
    return out;
}

}  // namespace ph
