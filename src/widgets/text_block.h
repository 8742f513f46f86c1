// Wrapped text drawn with the kit's own line height (Wine's Tahoma reports a cramped one),
// in one font and one colour that no desktop theme can change; optionally selectable and copyable.
// Assistive technology reads it as a label, by character, word and line.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "widgets/device_size_glyphs.h"
#include "widgets/shortened_text.h"

class QAccessibleInterface;

namespace kestrune {

struct LaidText;

class TextBlock : public QWidget {
    Q_OBJECT
public:
    TextBlock(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
    ~TextBlock() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // Shows what is shown of a long text; a selection copies as the whole text behind it.
    void setShortenedText(ShortenedText text);
    void setColor(const QColor& color);
    // The text is not in the program's language (a path, the builder's output): each paragraph
    // takes the direction of its own first strong letter rather than the language's.
    void setOwnDirection();

    // Selectable text can be marked with the mouse and copied with the copy key (Ctrl+C).
    void setSelectable(bool selectable);
    bool isSelectable() const { return selectable_; }
    QString selectedText() const;
    void selectAll();
    // The selection as character indexes, from <= to; equal when nothing is selected.
    int selectionFrom() const { return std::min(anchor_, caret_); }
    int selectionTo() const { return std::max(anchor_, caret_); }
    int caret() const { return caret_; }
    // Selects from anchor to caret (in either order), clamped to the text; equal: none.
    void select(int anchor, int caret);
    // Where a character is drawn, in the block's own coordinates; the index at a point.
    QRect characterRect(int index) const;
    int characterAt(QPointF point) const { return indexAt(point); }

    // Its natural width is one line per paragraph; narrower, it wraps and grows in height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text laid out at width (negative: unwrapped), kept until the text, the width or the
    // fonts on the system change: layouts ask for hints again and again at the same width.
    const LaidText& laidOut(double width) const;
    void forgetLayout();
    int indexAt(QPointF point) const;
    QString text_;
    ShortenedText shortened_;  // what text_ stands for, when it was set shortened
    QFont font_;
    QColor color_;
    bool selectable_ = false;
    bool ownDirection_ = false;
    // The selection runs between these two character indexes (in either order); equal: none.
    int anchor_ = 0;
    int caret_ = 0;
    mutable std::unique_ptr<LaidText> unwrapped_;
    mutable std::unique_ptr<LaidText> wrapped_;
    DeviceSizeGlyphs deviceGlyphs_;  // for a synthesised bold on a scaled target
};

// For the kit's accessibility factory: a label read by character, word and line.
QAccessibleInterface* accessibleInterfaceFor(TextBlock* block);

}  // namespace kestrune
