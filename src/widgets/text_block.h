// Wrapped text drawn with the kit's own line height (Wine's Tahoma reports a cramped one),
// in one font and one colour that no desktop theme can change.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace kestrune {

class TextBlock : public QWidget {
    Q_OBJECT
public:
    TextBlock(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    void setColor(const QColor& color);

    // Its natural width is one line per paragraph; narrower, it wraps and grows in height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QFont font_;
    QColor color_;
};

}  // namespace kestrune
