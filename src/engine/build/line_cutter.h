// Cuts a byte stream into lines at each '\n' (a '\r' before it stays in the line) and decodes
// them as UTF-8 with U+FFFD for malformed bytes. Bytes after the last newline wait for more, or
// for the end of the output, where they make the last line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// Lines kept in one buffer, so that a flood of output costs no allocation per line.
class LineBatch {
public:
    // Valid UTF-8. A piece that goes on is a run of a line longer than the cutter's unit: the
    // next piece continues the same line. `inputBytes` is how many bytes of output it came from,
    // which decoding a malformed byte as U+FFFD makes differ from its size.
    void add(std::string_view line, bool goesOn = false) { add(line, goesOn, line.size()); }
    void add(std::string_view line, bool goesOn, std::size_t inputBytes);
    void reserve(std::size_t bytes, std::size_t lines)
    {
        text_.reserve(bytes);
        spans_.reserve(lines);
    }
    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    std::string_view operator[](std::size_t i) const
    {
        return std::string_view(text_).substr(spans_[i].offset, spans_[i].length);
    }
    bool goesOn(std::size_t i) const { return spans_[i].goesOn; }
    std::size_t inputBytes(std::size_t i) const { return spans_[i].inputBytes; }
    std::size_t bytes() const { return text_.size(); }

private:
    std::string text_;
    // A batch holds one read's lines and at most one run: 32 bits are plenty, and keep it small.
    struct Span {
        std::uint32_t offset, length, inputBytes;
        bool goesOn;
    };
    std::vector<Span> spans_;
};

class LineCutter {
public:
    // Output that never writes a newline must not grow without bound: a line longer than this
    // is delivered in runs of at most this many bytes, each cut before a character it would
    // split. A line of exactly this length is still one line, however its bytes arrive.
    static constexpr std::size_t pendingLimit = 1 << 20;

    LineCutter() = default;
    explicit LineCutter(std::size_t runLimit);  // at least 4, so that a run holds a character

    // Adds the complete lines found in `bytes` (and earlier pending bytes) to `lines`.
    void feed(std::string_view bytes, LineBatch& lines);
    void feed(std::string_view bytes, std::vector<std::string>& lines);
    // The output has ended: bytes after the last newline make one more line, as does the end
    // of a line that was delivered in runs.
    void finish(LineBatch& lines);
    void finish(std::vector<std::string>& lines);

    std::size_t pendingSize() const { return pending_.size(); }
    // The bytes of the line still being written, as they came (possibly a cut character).
    std::string_view pending() const { return pending_; }

private:
    void deliver(std::string_view line, LineBatch& lines, bool goesOn = false);
    std::size_t runLimit_ = pendingLimit;
    bool midLine_ = false;  // the last piece delivered was a run: its line has not ended
    std::string pending_;   // never more than runLimit_ bytes, never a newline
};

}  // namespace kestrune
