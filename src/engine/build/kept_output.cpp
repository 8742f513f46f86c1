#include "engine/build/kept_output.h"

#include <cstdio>

#include "engine/base/joined_lines.h"
#include "engine/base/overwritten_line.h"
#include "engine/base/utf8.h"

namespace kestrune {

namespace {

// The end of the longest beginning of text within maxBytes that ends between two UTF-8 characters.
std::size_t cutBetweenCharacters(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) return text.size();
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

void appendBounded(std::string& kept, std::string_view more)
{
    if (kept.size() >= keptLineBytes) return;
    const std::string_view room = more.substr(0, cutBetweenCharacters(more, keptLineBytes - kept.size()));
    kept.append(room);
}

}  // namespace

std::string sizeText(std::uint64_t bytes)
{
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    const char* units[] = {"KiB", "MiB", "GiB", "TiB"};
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    while (value >= 1024 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %s", value, units[unit]);
    return text;
}

std::string keptLine(const OutputLine& line)
{
    const std::string_view text = line.text;
    if (line.whole && text.size() <= keptLineBytes) return std::string(text);
    const auto beginning = [](std::string_view part) {
        return part.substr(0, cutBetweenCharacters(part, keptLineBytes));
    };
    std::string kept;
    // A line overwritten by '\r' keeps its latest state too: that is what a terminal shows.
    if (const OverwrittenLine split = splitAtLastReturn(text); split.overwritten)
        kept = std::string(beginning(split.before)) + "\r" + std::string(beginning(split.latest));
    else
        kept = beginning(text);
    return kept + " \u2026 (shortened, " + sizeText(line.bytes) + " in all)";
}

std::string latestState(std::string_view bytes)
{
    const std::string_view state = splitAtLastReturn(bytes).latest;
    // Decoding can only grow the text: a cut of twice the kept size leaves keptLine enough.
    const std::string_view cut = state.substr(0, 2 * keptLineBytes);
    const std::string text = isValidUtf8(cut) ? std::string(cut) : decodeUtf8Lossy(cut);
    return keptLine({text, state.size(), cut.size() == state.size()});
}

std::optional<OutputLine> RunJoiner::add(std::string_view piece, std::size_t inputBytes, bool goesOn)
{
    if (bytes_ == 0 && !goesOn) return OutputLine {piece, inputBytes};  // the usual, one-piece line

    if (bytes_ == 0) appendBounded(head_, piece);
    // A '\r' that ends the line (as in "\r\n") overwrites nothing.
    if (const OverwrittenLine split = splitAtLastReturn(piece, !goesOn); split.overwritten) {
        sawReturn_ = true;
        latest_.clear();
        appendBounded(latest_, split.latest);
    } else if (sawReturn_ && bytes_ > 0) {
        appendBounded(latest_, split.latest);
    }
    bytes_ += inputBytes;
    if (goesOn) return std::nullopt;

    // What a terminal shows of it is after the last '\r'; the beginning stays for the report's test.
    joined_ = sawReturn_ ? head_ + "\r" + latest_ : head_;
    const OutputLine line {joined_, bytes_, false};
    head_.clear();
    latest_.clear();
    sawReturn_ = false;
    bytes_ = 0;
    return line;
}

void ReportLines::clear()
{
    head_.clear();
    tail_.clear();
    leftOut_ = 0;
}

void ReportLines::add(std::string line)
{
    if (head_.size() < headLines) {
        head_.push_back(std::move(line));
        return;
    }
    tail_.push_back(std::move(line));
    if (tail_.size() > tailLines) {
        tail_.pop_front();
        ++leftOut_;
    }
}

std::string ReportLines::message() const
{
    // Every line added is a kept output line, never empty.
    std::vector<std::string> lines(head_.begin(), head_.end());
    if (leftOut_ > 0) lines.push_back("\u2026 (" + std::to_string(leftOut_) + " more lines left out) \u2026");
    lines.insert(lines.end(), tail_.begin(), tail_.end());
    return joinedLines(lines);
}

}  // namespace kestrune
