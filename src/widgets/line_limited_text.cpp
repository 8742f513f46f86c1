#include "widgets/line_limited_text.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "widgets/fonts.h"

namespace kestrune {

namespace {

// No more of a text is laid out than a few lines can show: a step title of a megabyte would
// otherwise hold the window for seconds. A text cut here counts as one that does not fit.
constexpr qsizetype laidOutMost = 4096;

// Where each wrapped line starts in text: paragraphs split at '\n', words wrapped at the width.
std::vector<int> lineStarts(QStringView text, const QFont& font, double width)
{
    std::vector<int> starts;
    int start = 0;
    for (QStringView paragraph : text.left(laidOutMost).split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph.toString(), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            starts.push_back(start + line.textStart());
        }
        layout.endLayout();
        start += paragraph.size() + 1;
    }
    return starts;
}

}  // namespace

int lineCount(const QString& text, const QFont& font, double width)
{
    return static_cast<int>(lineStarts(text, font, width).size());
}

QString fitLines(const QString& text, const QFont& font, double width, int maxLines)
{
    const std::vector<int> starts = lineStarts(text, font, width);
    const bool whole = text.size() <= laidOutMost;
    if (maxLines < 1 || (whole && static_cast<int>(starts.size()) <= maxLines)) return text;
    // The lines before the last one stay as they are; everything from the last one on is
    // squeezed into that one line. Greedy wrapping keeps the kept lines where they were.
    const int cut = starts[std::min<std::size_t>(maxLines, starts.size()) - 1];
    QString rest = text.mid(cut, laidOutMost);
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A text cut before it was laid out ends in an ellipsis even where its beginning would fit.
    const QString last = QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
    return text.left(cut) + (whole || last.endsWith(QChar(0x2026)) ? last : last + QChar(0x2026));
}

LineLimitedText::LineLimitedText(
    const QString& text, const QFont& font, const QColor& color, int maxLines, QWidget* parent)
    : TextBlock(text, font, color, parent),
      full_(text),
      font_(font),
      maxLines_(maxLines)
{
}

void LineLimitedText::setFullText(const QString& text)
{
    if (text == full_) return;
    full_ = text;
    fittedWidth_ = -1;
    if (width() > 0)
        fitTo(width());
    else
        setText(full_.left(laidOutMost));
}

int LineLimitedText::heightForWidth(int width) const
{
    const int lines = std::min(lineCount(full_, font_, width), maxLines_);
    return static_cast<int>(std::ceil(lines * lineHeight(font_)));
}

QSize LineLimitedText::sizeHint() const
{
    // One line per paragraph at its natural width, never more lines than allowed.
    const QSize natural = TextBlock::sizeHint();
    return {natural.width(),
        std::min(natural.height(), static_cast<int>(std::ceil(maxLines_ * lineHeight(font_))))};
}

void LineLimitedText::resizeEvent(QResizeEvent* event)
{
    TextBlock::resizeEvent(event);
    fitTo(width());
}

void LineLimitedText::fitTo(int width)
{
    if (width == fittedWidth_) return;
    fittedWidth_ = width;
    const QString shown = fitLines(full_, font_, width, maxLines_);
    if (shown != text()) setText(shown);
}

}  // namespace kestrune
