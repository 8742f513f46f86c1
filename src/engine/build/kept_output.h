// What the runner keeps of the build's output, whatever the builder prints: each line cut to a
// bounded beginning with a note of its real size, and the failure report as a bounded head and tail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// The most of one output line that is kept; the details box and the failed screen show no more.
inline constexpr std::size_t keptLineBytes = 1024;
// Room for the note that a shortened line ends with, "… (shortened, 1023.99 MiB in all)".
inline constexpr std::size_t shortenedNoteBytes = 64;

// "512 bytes", "1.50 KiB", "8.00 MiB": a size as the notes say it.
std::string sizeText(std::uint64_t bytes);

// A line of output as the runner handles it: its text, and its real size in bytes as the builder
// wrote them (a malformed byte, shown as U+FFFD, counts as the one byte it was). A line that came
// in runs is not whole: its text holds only its kept beginnings.
struct OutputLine {
    std::string_view text;
    std::uint64_t bytes;
    bool whole = true;
};

// The line itself when it is whole and short, else its first keptLineBytes (cut between
// characters; for a line overwritten by '\r', also as much after its last '\r') and
// " … (shortened, <size> in all)" for its real size.
std::string keptLine(const OutputLine& line);

// What a line still being written shows now, from its bytes so far: the text after its last '\r'
// (one at the very end overwrites nothing yet), as valid UTF-8, bounded like a kept line.
std::string latestState(std::string_view bytes);

// Joins the runs of a line longer than the cutter's unit into one line. It keeps the line's
// beginning and, after the last carriage return, its latest state (what a terminal shows), each
// at most keptLineBytes, so a line of any size costs the same.
class RunJoiner {
public:
    // The whole line once its last piece has come; none while it goes on. The text lives until
    // the next call.
    // `inputBytes` is the size of the output the piece was decoded from.
    std::optional<OutputLine> add(std::string_view piece, std::size_t inputBytes, bool goesOn);

private:
    std::string head_;
    std::string latest_;  // after the last '\r' beyond the head; empty when none came
    bool sawReturn_ = false;
    std::uint64_t bytes_ = 0;
    std::string joined_;
};

// The failure report, bounded: its first and last lines, and how many between were left out.
class ReportLines {
public:
    static constexpr std::size_t headLines = 100;
    static constexpr std::size_t tailLines = 100;

    void clear();
    void add(std::string line);
    bool empty() const { return head_.empty(); }
    // The lines joined by newlines, with a line saying how many were left out between.
    std::string message() const;

private:
    std::vector<std::string> head_;
    std::deque<std::string> tail_;
    std::uint64_t leftOut_ = 0;
};

}  // namespace kestrune
