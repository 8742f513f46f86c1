// Wrapped text that shows at most a given number of lines: what does not fit is cut at the end
// of the last line with an ellipsis. Selectable like any TextBlock (what shows is what is copied).
#pragma once

#include "widgets/text_block.h"

namespace kestrune {

class LineLimitedText : public TextBlock {
    Q_OBJECT
public:
    LineLimitedText(
        const QString& text, const QFont& font, const QColor& color, int maxLines, QWidget* parent = nullptr);

    // The whole text, of which text() shows what fits.
    const QString& fullText() const { return full_; }
    void setFullText(const QString& text);
    int maxLines() const { return maxLines_; }

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTo(int width);
    QString full_;
    QFont font_;
    int maxLines_;
    int fittedWidth_ = -1;
};

// What of text shows in at most maxLines lines of the given width, wrapped as TextBlock wraps:
// the text itself when it fits, else its first lines with the rest cut to one line ending in "…".
QString fitLines(const QString& text, const QFont& font, double width, int maxLines);

// How many lines text takes at that width, wrapped as TextBlock wraps.
int lineCount(const QString& text, const QFont& font, double width);

}  // namespace kestrune
