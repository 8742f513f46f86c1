// Text too long to lay out within a frame, shortened for showing: a line cut after a bounded number
// of bytes, lines after a bounded total left out, each cut said in place where it was made.
#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

struct TextLimits {
    std::size_t lineBytes;   // a longer line shows its beginning and a note of its size
    std::size_t totalBytes;  // the lines after this much shown text are left out, with a note
};

// What shows of one UTF-8 line: the line itself, or its first maxBytes (cut between characters)
// and a note of the whole line's size. It costs the same however long the line is.
QString shortenedLine(std::string_view line, std::size_t maxBytes);

// A UTF-8 text and what shows of it. A selection in the shown text stands for the whole text
// behind it: a note selected, even in part, stands for everything it replaced.
class ShortenedText {
public:
    ShortenedText() = default;
    ShortenedText(std::string whole, TextLimits limits);

    const QString& shown() const { return shown_; }
    bool isShortened() const { return shortened_; }
    // The whole text behind the shown characters from `from` up to `to`.
    QString wholeBetween(int from, int to) const;

private:
    struct Piece {
        int shownFrom;
        std::size_t wholeFrom, wholeTo;
        bool verbatim;  // shown as it stands; else a note standing for those bytes
    };
    void addVerbatim(std::size_t from, std::size_t to);
    void addNote(const QString& note, std::size_t from, std::size_t to);
    // Where the whole text's bytes stand for the shown index: a note's start, or its end for `end`.
    std::size_t wholeAt(int index, bool end) const;

    QString shown_;
    std::shared_ptr<const std::string> whole_ = std::make_shared<const std::string>();
    std::vector<Piece> pieces_;
    bool shortened_ = false;
};

}  // namespace kestrune
