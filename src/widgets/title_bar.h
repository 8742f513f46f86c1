// The painted caption strip that replaces the platform's title bar: an emblem (the product's
// logo), the window title with a hard shadow, and the minimise and close caption buttons.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "widgets/pressable.h"
#include "widgets/symbols.h"
#include "widgets/text_line.h"

class QHBoxLayout;

namespace kestrune {

// A 21-point caption button: a white symbol on a gradient square with a white edge. Given more
// room than its square, it paints the square centred at its exact place, half points included,
// and only the square takes clicks.
class XPCaptionButton : public XPPressable {
    Q_OBJECT
public:
    static constexpr int edge = 21;
    XPCaptionButton(Symbol symbol, bool red, const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {edge, edge}; }
    // The 21-point square, in the button's own coordinates.
    QRectF faceRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    Symbol symbol_;
    bool red_;
};

class XPTitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 30;

    // Without onClose, the close button asks the application to quit.
    explicit XPTitleBar(const QString& title, std::function<void()> onClose = {}, QWidget* parent = nullptr);

    // A caption button for a symbol named as the platform names it ("minus", "xmark");
    // red selects the close button's colours.
    static XPCaptionButton* captionButton(const QString& symbolName, bool red, std::function<void()> action);

    // Puts a small picture before the title, in place of the one shown so far; takes ownership.
    void setEmblem(QWidget* emblem);
    QWidget* emblem() const { return emblem_; }

    // The caption the bar shows.
    const QString& title() const { return caption_->text(); }
    XPCaptionButton* minimizeButton() const { return minimize_; }
    XPCaptionButton* closeButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* row_;
    TextLine* caption_;
    QPointer<QWidget> emblem_;
    XPCaptionButton* minimize_;
    XPCaptionButton* close_;
};

}  // namespace kestrune
