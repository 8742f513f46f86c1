// A layout for one widget that takes all the room it is given and stands the widget at the
// room's top-left corner at its natural size, widening it or filling the height only on request.
#pragma once

#include <QLayout>

namespace kestrune {

// The widget's width: the room's full width when its horizontal size policy may grow (a plain
// QWidget with a layout may), its own width when the policy is Fixed or Maximum. Its height: the
// height it needs at that width (wrapped text included), or the room's full height when it wants
// to expand vertically (an Expanding policy, or a layout holding something that expands). The
// widget's own minimum and maximum sizes hold: one larger than the room reaches beyond it and is
// cut off where its parent ends.
class TopLeadingLayout : public QLayout {
public:
    // Takes ownership of content and makes it a child of parent.
    explicit TopLeadingLayout(QWidget* content, QWidget* parent = nullptr);
    ~TopLeadingLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

private:
    QLayoutItem* item_ = nullptr;
};

}  // namespace kestrune
