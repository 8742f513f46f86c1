// The kit's frames: the etched separator, the window's rounded-top outline and the sunken
// list-box frame.
#pragma once

#include <QPainterPath>
#include <QWidget>

namespace kestrune {

// Two 1-point lines, #ACA899 over white, as wide as the container offers.
class Etched : public QWidget {
    Q_OBJECT
public:
    explicit Etched(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The window's outline: square at the bottom, the two top corners rounded by 8 points.
struct TopRounded {
    static constexpr double corner = 8;
    // The outline of a shape whose own bounds end at rect's right and bottom edges
    // (its left and top edges are x = 0 and y = 0).
    QPainterPath path(const QRectF& rect) const;
};

// A white field with a thin blue-grey border around its content; adds no margin.
class SunkenBox : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of content.
    explicit SunkenBox(QWidget* content, QWidget* parent = nullptr);
    QWidget* content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* content_;
    QWidget* border_;
};

}  // namespace kestrune
