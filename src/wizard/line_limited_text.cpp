#include "wizard/line_limited_text.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "widgets/fonts.h"

namespace kestrune {

namespace {

// Where each wrapped line starts in text: paragraphs split at '\n', words wrapped at the width.
std::vector<int> lineStarts(const QString& text, const QFont& font, double width)
{
    std::vector<int> starts;
    int start = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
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
    if (maxLines < 1 || static_cast<int>(starts.size()) <= maxLines) return text;
    // The lines before the last one stay as they are; everything from the last one on is
    // squeezed into that one line. Greedy wrapping keeps the kept lines where they were.
    const int cut = starts[maxLines - 1];
    QString rest = text.mid(cut);
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.left(cut) + QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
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
        setText(full_);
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
