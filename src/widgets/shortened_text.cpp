/*
 * Cuts a long UTF-8 text down for display while keeping the whole, and maps positions in the shown
 * text back to it. The constructor walks the text line by line and builds shown_ from verbatim
 * stretches and notes, recording for each piece where it starts in shown_ and which bytes of the
 * whole it stands for. wholeBetween relies on those pieces, in ascending order, to return the
 * original text behind a selection.
 */
#include "widgets/shortened_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace kestrune {

namespace {

// The end of the longest beginning of text[from, to) that fits in maxBytes and ends between
// two UTF-8 characters.
std::size_t cutBetweenCharacters(std::string_view text, std::size_t from, std::size_t maxBytes)
{
    // text[cut] is the first byte left out; while it is a continuation byte the cut would split a
    // character. For the bytes 61 C3 A9 and maxBytes 2, cut starts on A9 and steps back to 1.
    std::size_t cut = from + maxBytes;
    if (cut >= text.size()) return text.size();
    while (cut > from && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

QString lineNote(std::size_t lineBytes)
{
    return QCoreApplication::translate("ShortenedText", "… (shortened, %1 in all)")
        .arg(QLocale().formattedDataSize(static_cast<qint64>(lineBytes)));
}

QString linesNote(std::size_t lines)
{
    // A plain int for the count: lupdate does not read a cast there, and would lose the text.
    const int count = static_cast<int>(lines);
    return QCoreApplication::translate("ShortenedText", "… and %n more lines", nullptr, count);
}

}  // namespace

QString shortenedLine(std::string_view line, std::size_t maxBytes)
{
    if (line.size() <= maxBytes) return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    const std::size_t cut = cutBetweenCharacters(line, 0, maxBytes);
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(cut)) + lineNote(line.size());
}

ShortenedText::ShortenedText(std::string whole, TextLimits limits)
    : whole_(std::make_shared<const std::string>(std::move(whole)))
{
    const std::string& text = *whole_;
    std::size_t at = 0, shownBytes = 0;
    while (true) {
        // Tested only where a line starts, so the total never breaks a line in the middle. With a
        // total of 10 and three lines of 6 bytes, two are shown (12 bytes) and the third becomes a
        // note.
        if (shownBytes >= limits.totalBytes && at < text.size()) {
            const auto lines = 1 +
                static_cast<std::size_t>(
                    std::count(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), '\n'));
            addNote(linesNote(lines), at, text.size());
            break;
        }
        const std::size_t newline = text.find('\n', at);
        const std::size_t end = newline == std::string::npos ? text.size() : newline;
        if (end - at <= limits.lineBytes) {
            addVerbatim(at, end);
            shownBytes += end - at;
        } else {
            const std::size_t cut = cutBetweenCharacters(text, at, limits.lineBytes);
            addVerbatim(at, cut);
            addNote(lineNote(end - at), cut, end);
            shownBytes += limits.lineBytes;
        }
        if (newline == std::string::npos) break;
        addVerbatim(newline, newline + 1);
        at = newline + 1;
    }
}

void ShortenedText::addVerbatim(std::size_t from, std::size_t to)
{
    if (from == to) return;
    const auto bytes = QString::fromUtf8(whole_->data() + from, static_cast<qsizetype>(to - from));
    // Adjoining stretches merge, so a text with nothing cut stays a single piece; after a note a
    // new piece starts.
    if (!pieces_.empty() && pieces_.back().verbatim && pieces_.back().wholeTo == from)
        pieces_.back().wholeTo = to;
    else
        pieces_.push_back({static_cast<int>(shown_.size()), from, to, true});
    shown_ += bytes;
}

void ShortenedText::addNote(const QString& note, std::size_t from, std::size_t to)
{
    // The start is taken before the note is appended, which keeps the pieces sorted for the search
    // in wholeAt.
    pieces_.push_back({static_cast<int>(shown_.size()), from, to, false});
    shown_ += note;
    shortened_ = true;
}

std::size_t ShortenedText::wholeAt(int index, bool end) const
{
    if (pieces_.empty()) return 0;
    index = std::clamp(index, 0, static_cast<int>(shown_.size()));
    // The last piece that starts at or before index.
    auto piece = std::upper_bound(pieces_.begin(), pieces_.end(), index,
        [](int at, const Piece& candidate) { return at < candidate.shownFrom; });
    if (piece != pieces_.begin()) --piece;
    const int offset = index - piece->shownFrom;
    // A note stands for all the bytes it hides: a selection starting inside it takes them from
    // their beginning, one ending inside it takes them to their end. An end just before the note
    // leaves them out.
    if (!piece->verbatim) return offset > 0 && end ? piece->wholeTo : piece->wholeFrom;
    // The offset counts UTF-16 units and the whole is in bytes: "é" is one unit but two bytes.
    const auto bytes =
        static_cast<std::size_t>(QStringView(shown_).mid(piece->shownFrom, offset).toUtf8().size());
    // An invalid byte is shown as U+FFFD, which is three bytes in UTF-8, so the count can exceed
    // the piece and is capped at its end.
    return std::min(piece->wholeFrom + bytes, piece->wholeTo);
}

QString ShortenedText::wholeBetween(int from, int to) const
{
    if (from >= to) return {};
    const std::size_t start = wholeAt(from, false), end = wholeAt(to, true);
    if (start >= end) return {};
    return QString::fromUtf8(whole_->data() + start, static_cast<qsizetype>(end - start));
}

}  // namespace kestrune
