#include "widgets/text_block.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "widgets/fonts.h"

namespace kestrune {

namespace {

// Lays text out in lines no wider than width (unbounded when width is negative), each line
// lineHeight(font) tall, and hands every line with its top to `visit`. Returns the line count.
template <typename Visit>
int layOut(const QString& text, const QFont& font, double width, Visit visit)
{
    const double step = lineHeight(font);
    int count = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width < 0 ? 1e6 : width);
            line.setPosition({0, 0});
            visit(line, count * step);
            ++count;
        }
        layout.endLayout();
    }
    return count;
}

// Screen readers read the text as a label's.
class TextBlockAccessible : public QAccessibleWidget {
public:
    explicit TextBlockAccessible(TextBlock* block) : QAccessibleWidget(block, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const TextBlock*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* textBlockFactory(const QString&, QObject* object)
{
    if (auto* block = qobject_cast<TextBlock*>(object))
        return new TextBlockAccessible(block);
    return nullptr;
}

}  // namespace

TextBlock::TextBlock(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : QWidget(parent), text_(text), font_(font), color_(color)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(textBlockFactory);
        return true;
    }();
    (void)factoryInstalled;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TextBlock::setText(const QString& text)
{
    text_ = text;
    updateGeometry();
    update();
}

void TextBlock::setColor(const QColor& color)
{
    color_ = color;
    update();
}

QSize TextBlock::sizeHint() const
{
    double widest = 0;
    const int lines = layOut(text_, font_, -1, [&](const QTextLine& line, double) {
        widest = std::max(widest, line.naturalTextWidth());
    });
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(lines * lineHeight(font_)))};
}

QSize TextBlock::minimumSizeHint() const
{
    return {std::min(sizeHint().width(), QFontMetrics(font_).averageCharWidth() * 8),
            static_cast<int>(std::ceil(lineHeight(font_)))};
}

int TextBlock::heightForWidth(int width) const
{
    const int lines = layOut(text_, font_, width, [](const QTextLine&, double) {});
    return static_cast<int>(std::ceil(lines * lineHeight(font_)));
}

void TextBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(color_);
    const QFontMetricsF metrics(font_);
    const double step = lineHeight(font_);
    // Each ink line (ascent plus descent) sits in the middle of its line box.
    const double inset = (step - metrics.ascent() - metrics.descent()) / 2;
    layOut(text_, font_, width(), [&](const QTextLine& line, double top) {
        const double baseline = std::round(top + inset + metrics.ascent());
        line.draw(&painter, {0, baseline - line.ascent()});
    });
}

}  // namespace kestrune
