/*
 * Lays out one item, which the constructor's addWidget hands to addItem and which the layout owns
 * through item_. A parent layout reads the size hint (content plus margins) and the minimum
 * (margins alone), then calls setGeometry, which lets placement work out the item's rectangle.
 * item_ is null once takeAt has given the item away, so the methods that use it check for that.
 */
#include "widgets/top_leading_layout.h"

#include <QWidget>
#include <algorithm>
#include <utility>

namespace kestrune {

namespace {

// Where content stands in room.
QRect placement(const QLayoutItem& content, const QRect& room)
{
    const QSize natural = content.sizeHint(), least = content.minimumSize(), most = content.maximumSize();
    const QSizePolicy policy = content.widget() ? content.widget()->sizePolicy() : QSizePolicy();
    int width = policy.horizontalPolicy() & QSizePolicy::GrowFlag ? room.width() : natural.width();
    // The minimum is applied before the maximum, so the maximum wins if they conflict. The width
    // is settled first because a wrapping content's height depends on it: a Fixed widget with a
    // natural width of 120 and a minimum of 150 gets its height for 150.
    width = std::min(std::max(width, least.width()), most.width());
    int height = content.expandingDirections() & Qt::Vertical ? room.height()
        : content.hasHeightForWidth()                         ? content.heightForWidth(width)
                                                              : natural.height();
    height = std::min(std::max(height, least.height()), most.height());
    return {room.topLeft(), QSize(std::max(width, 0), std::max(height, 0))};
}

}  // namespace

TopLeadingLayout::TopLeadingLayout(QWidget* content, QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    addWidget(content);
}

TopLeadingLayout::~TopLeadingLayout()
{
    delete item_;
}

void TopLeadingLayout::addItem(QLayoutItem* item)
{
    // One widget only: a second replaces the first.
    delete item_;
    item_ = item;
}

int TopLeadingLayout::count() const
{
    return item_ ? 1 : 0;
}

QLayoutItem* TopLeadingLayout::itemAt(int index) const
{
    return index == 0 ? item_ : nullptr;
}

QLayoutItem* TopLeadingLayout::takeAt(int index)
{
    if (index != 0) return nullptr;
    // Ownership passes to the caller; clearing item_ keeps the destructor from deleting the item
    // again.
    return std::exchange(item_, nullptr);
}

QSize TopLeadingLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSize content = item_ ? item_->sizeHint() : QSize(0, 0);
    return content.grownBy(margins);
}

QSize TopLeadingLayout::minimumSize() const
{
    // The room has no minimum of its own: a content that does not fit reaches beyond it.
    return QSize(0, 0).grownBy(contentsMargins());
}

Qt::Orientations TopLeadingLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

void TopLeadingLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // contentsRect derives from the rectangle the base call has just stored, so that call comes
    // first. With 16-point margins, 400 x 300 at the origin leaves a room of 368 x 268 at (16,
    // 16). A hidden widget's item counts as empty and is not moved.
    if (item_ && !item_->isEmpty()) item_->setGeometry(placement(*item_, contentsRect()));
}

}  // namespace kestrune
