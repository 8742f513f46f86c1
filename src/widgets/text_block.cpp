#include "widgets/text_block.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

#include "widgets/accessible_role.h"
#include "widgets/device_size_glyphs.h"
#include "widgets/fonts.h"
#include "widgets/kit_accessibility.h"
#include "widgets/palette.h"

namespace kestrune {

// The text laid out for one width: a layout per paragraph, each line placed on the kit's own
// line pitch with its ink (ascent plus descent) in the middle of its line box.
struct LaidText {
    struct Paragraph {
        std::unique_ptr<QTextLayout> layout;
        int start;  // index of its first character in the whole text
    };
    double width;
    std::vector<Paragraph> paragraphs;
    int lines = 0;
};

namespace {

// Lines no wider than width; a negative width never wraps.
std::unique_ptr<LaidText> layOut(
    const QString& text, const QFont& font, double width, Qt::LayoutDirection direction)
{
    const QFontMetricsF metrics(font);
    const double step = lineHeight(font);
    const double inset = (step - metrics.ascent() - metrics.descent()) / 2;
    auto laid = std::make_unique<LaidText>();
    laid->width = width;
    int start = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(direction);
        // A right-to-left paragraph starts at the right edge (Qt leaves the alignment at the left).
        if (direction == Qt::RightToLeft) option.setAlignment(Qt::AlignRight);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width < 0 ? 1e6 : width);
            const double baseline = std::round(laid->lines * step + inset + metrics.ascent());
            line.setPosition({0, baseline - line.ascent()});
            ++laid->lines;
        }
        layout->endLayout();
        laid->paragraphs.push_back({std::move(layout), start});
        start += paragraph.size() + 1;
    }
    return laid;
}

// Screen readers read the text as a label's, and through the text interface by character, word
// and line (Qt finds the boundaries in the text) with the selection the mouse made.
class TextBlockAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBlockAccessible(TextBlock* block)
        : QAccessibleWidget(block, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) return block()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::Role role() const override { return accessibleRoleOf(widget(), QAccessible::StaticText); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Text that only a click focuses (for the copy key) is no stop of the keyboard's.
        state.focusable = (widget()->focusPolicy() & Qt::TabFocus) != 0;
        state.selectableText = block()->isSelectable();
        state.readOnly = true;
        return state;
    }

    // The text interface.
    void selection(int index, int* start, int* end) const override
    {
        const bool any = index == 0 && block()->selectionFrom() < block()->selectionTo();
        *start = any ? block()->selectionFrom() : 0;
        *end = any ? block()->selectionTo() : 0;
    }
    int selectionCount() const override { return block()->selectionFrom() < block()->selectionTo() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { block()->select(block()->caret(), block()->caret()); }
    void setSelection(int, int start, int end) override
    {
        if (block()->isSelectable()) block()->select(start, end);
    }
    int cursorPosition() const override { return block()->caret(); }
    void setCursorPosition(int position) override { block()->select(position, position); }
    QString text(int start, int end) const override { return block()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(block()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect local = block()->characterRect(offset);
        return local.isNull() ? QRect() : QRect(block()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = block()->mapFromGlobal(point);
        return block()->rect().contains(local) ? block()->characterAt(local) : -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = std::max(characterCount(), offset);
        return {};
    }

private:
    TextBlock* block() const { return static_cast<TextBlock*>(widget()); }
};

// The Mac's standard text selection: pale blue behind unchanged text.
const QColor selectionColour = colorFromHex(0xB3D7FF);

}  // namespace

QAccessibleInterface* accessibleInterfaceFor(TextBlock* block)
{
    return new TextBlockAccessible(block);
}

TextBlock::TextBlock(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : QWidget(parent),
      text_(text),
      font_(font),
      color_(color)
{
    installKitAccessibility();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A font added to the system may change the face the text is laid out in.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] {
        forgetLayout();
        updateGeometry();
        update();
    });
}

TextBlock::~TextBlock() = default;

void TextBlock::setText(const QString& text)
{
    shortened_ = {};
    const bool changed = text != text_;
    text_ = text;
    anchor_ = caret_ = 0;
    forgetLayout();
    updateGeometry();
    update();
    // A screen reader that has the text in hand (or the focus on it) hears the new one.
    if (changed && QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void TextBlock::setShortenedText(ShortenedText text)
{
    setText(text.shown());
    shortened_ = std::move(text);
}

const LaidText& TextBlock::laidOut(double width) const
{
    // The unwrapped layout gives the size hints, the wrapped one the height, the paint and
    // the mouse; each is kept apart so that asking for one does not throw the other away.
    std::unique_ptr<LaidText>& kept = width < 0 ? unwrapped_ : wrapped_;
    // Our words run in the language's direction; text of its own (a path, the builder's output)
    // each paragraph by its first strong letter.
    const Qt::LayoutDirection direction = ownDirection_ ? Qt::LayoutDirectionAuto : layoutDirection();
    if (!kept || kept->width != width) kept = layOut(text_, font_, width, direction);
    return *kept;
}

void TextBlock::forgetLayout()
{
    unwrapped_.reset();
    wrapped_.reset();
}

void TextBlock::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void TextBlock::setOwnDirection()
{
    ownDirection_ = true;
    unwrapped_.reset();
    wrapped_.reset();
    update();
}

void TextBlock::setSelectable(bool selectable)
{
    selectable_ = selectable;
    anchor_ = caret_ = 0;
    // Text takes focus only so that the copy key reaches it; controls never take focus.
    setFocusPolicy(selectable ? Qt::ClickFocus : Qt::NoFocus);
    setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
    update();
}

QString TextBlock::selectedText() const
{
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    if (shortened_.isShortened()) return shortened_.wholeBetween(from, to);
    return text_.mid(from, to - from);
}

void TextBlock::select(int anchor, int caret)
{
    const int length = static_cast<int>(text_.size());
    anchor_ = std::clamp(anchor, 0, length);
    caret_ = std::clamp(caret, 0, length);
    update();
}

QRect TextBlock::characterRect(int index) const
{
    const LaidText& laid = laidOut(width());
    for (const LaidText::Paragraph& paragraph : laid.paragraphs) {
        const int local = index - paragraph.start;
        if (local < 0 || local > paragraph.layout->text().size()) continue;
        const QTextLine line = paragraph.layout->lineForTextPosition(local);
        if (!line.isValid()) return {};
        const double left = line.cursorToX(local), right = line.cursorToX(local + 1);
        return QRectF(QPointF(std::min(left, right), line.y()),
            QPointF(std::max(left, right), line.y() + line.height()))
            .toAlignedRect();
    }
    return {};
}

void TextBlock::selectAll()
{
    if (!selectable_) return;
    anchor_ = 0;
    caret_ = text_.size();
    update();
}

QSize TextBlock::sizeHint() const
{
    const LaidText& laid = laidOut(-1);
    double widest = 0;
    for (const LaidText::Paragraph& paragraph : laid.paragraphs)
        for (int i = 0; i < paragraph.layout->lineCount(); ++i)
            widest = std::max(widest, paragraph.layout->lineAt(i).naturalTextWidth());
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(laid.lines * lineHeight(font_)))};
}

QSize TextBlock::minimumSizeHint() const
{
    return {std::min(sizeHint().width(), QFontMetrics(font_).averageCharWidth() * 8),
        static_cast<int>(std::ceil(lineHeight(font_)))};
}

int TextBlock::heightForWidth(int width) const
{
    return static_cast<int>(std::ceil(laidOut(width).lines * lineHeight(font_)));
}

void TextBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(color_);
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    const LaidText& laid = laidOut(width());
    const bool atDeviceSize = DeviceSizeGlyphs::needed(font_, painter);
    for (const LaidText::Paragraph& paragraph : laid.paragraphs) {
        QList<QTextLayout::FormatRange> selection;
        const int start = std::max(from - paragraph.start, 0);
        const int end = std::min(to - paragraph.start, int(paragraph.layout->text().size()));
        if (from < to && start < end) {
            QTextLayout::FormatRange range {start, end - start, {}};
            range.format.setBackground(selectionColour);
            range.format.setForeground(atDeviceSize ? QColor(Qt::transparent) : color_);
            selection.append(range);
        }
        if (!atDeviceSize) {
            paragraph.layout->draw(&painter, {0, 0}, selection);
            continue;
        }
        // Qt lays the selection's background (it knows where mixed-direction text runs);
        // the text itself, in the one colour, comes from fonts at the device's size.
        if (!selection.isEmpty()) {
            painter.save();
            painter.setPen(Qt::transparent);
            paragraph.layout->draw(&painter, {0, 0}, selection);
            painter.restore();
        }
        deviceGlyphs_.draw(painter, {0, 0}, paragraph.layout->glyphRuns());
    }
}

int TextBlock::indexAt(QPointF point) const
{
    const LaidText& laid = laidOut(width());
    const int row =
        std::clamp(static_cast<int>(point.y() / lineHeight(font_)), 0, std::max(laid.lines - 1, 0));
    int seen = 0;
    for (const LaidText::Paragraph& paragraph : laid.paragraphs) {
        const int count = paragraph.layout->lineCount();
        if (row < seen + count)
            return paragraph.start + paragraph.layout->lineAt(row - seen).xToCursor(point.x());
        seen += count;
    }
    return text_.size();
}

void TextBlock::mousePressEvent(QMouseEvent* event)
{
    if (!selectable_ || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    anchor_ = caret_ = indexAt(event->position());
    update();
}

void TextBlock::mouseMoveEvent(QMouseEvent* event)
{
    if (!selectable_ || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    caret_ = indexAt(event->position());
    update();
    // Dragging past the edge of a scrolling area scrolls it, so a long log can be selected whole.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(ancestor); area && area->widget()) {
            const QPoint inContent = mapTo(area->widget(), event->position().toPoint());
            area->ensureVisible(inContent.x(), inContent.y(), 0, 0);
            break;
        }
}

void TextBlock::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!selectable_ || event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    // A double click selects the word under the pointer.
    const int at = indexAt(event->position());
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text_);
    words.setPosition(at);
    anchor_ = words.isAtBoundary() && words.boundaryReasons() & QTextBoundaryFinder::StartOfItem
        ? at
        : std::max<qsizetype>(words.toPreviousBoundary(), 0);
    words.setPosition(at);
    caret_ = std::max<qsizetype>(words.toNextBoundary(), anchor_);
    update();
}

void TextBlock::keyPressEvent(QKeyEvent* event)
{
    if (selectable_ && event->matches(QKeySequence::Copy)) {
        if (const QString selected = selectedText(); !selected.isEmpty())
            QGuiApplication::clipboard()->setText(selected);
        return;
    }
    if (selectable_ && event->matches(QKeySequence::SelectAll)) return selectAll();
    QWidget::keyPressEvent(event);
}

}  // namespace kestrune
