// The kit's vertically scrolling area, with its drawn overlay scroll bar and the focus cue of a
// long text inside it.
#pragma once

#include <QWidget>

class QScrollArea;

namespace kestrune {

// A vertically scrolling area: the content gets the area's width and its natural height,
// stands at the top, and scrolls with the wheel or the drawn scroll bar when it is taller.
// Where xpStatic holds it is a plain clipped area: no bar, no scrolling, the content's top shown.
class XPScroll : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of content.
    explicit XPScroll(QWidget* content, QWidget* parent = nullptr);
    QWidget* content() const { return content_; }
    // How far the content is scrolled, in points from its top.
    int scrollPosition() const;
    // Whether the content's bottom shows (also when there is nothing to scroll).
    bool isAtEnd() const;
    // Scrolls to the content's bottom.
    void scrollToEnd();
    // When set, a view that shows the content's bottom keeps showing it as the content grows,
    // as a log does; scrolled up by the user, it stays where it was put. Off by default.
    void setFollowsEnd(bool follows);
    // The drawn scroll bar, or nullptr where xpStatic holds or nothing needs scrolling.
    QWidget* scrollBar() const;
    // While `reader`, a focusable text inside the content, has the focus and the window shows
    // keyboard cues, the view draws the dotted focus rectangle just inside its edge: a text
    // taller than the view has no edge of its own in sight to draw it on.
    void setFocusCueFor(QWidget* reader);
    // Where that rectangle goes, in this widget's coordinates: inside the border, left of the bar.
    QRect focusCueBox() const;

    // It takes what its container offers: no minimum, the content's own size as its wish.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Bar;
    class FocusFrame;
    bool isStatic() const;
    QWidget* content_;
    QScrollArea* area_;
    Bar* bar_;
    FocusFrame* focusFrame_ = nullptr;
    bool followsEnd_ = false;
    bool atEnd_ = true;  // before the latest change of the scroll range
};

}  // namespace kestrune
