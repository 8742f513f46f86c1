// One line of painted text in a fixed colour, optionally with a hard drop shadow: the window's
// caption and the page headings.
#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace kestrune {

// One line of painted text in a fixed colour, optionally with a hard drop shadow;
// cut with an ellipsis when the line is given less than its width.
class TextLine : public QWidget {
    Q_OBJECT
public:
    struct HardShadow {
        QColor colour;
        QPointF offset;
    };

    TextLine(const QString& text, const QFont& font, const QColor& colour, QWidget* parent = nullptr);
    void setShadow(HardShadow shadow);
    void setText(const QString& text);
    const QString& text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QFont font_;
    QColor colour_;
    std::optional<HardShadow> shadow_;
};

}  // namespace kestrune
