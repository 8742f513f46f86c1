// The frame of every inner wizard page: a header band with the page's title, a one-line
// explanation and an emblem (the product's logo), an etched line, and the page's content below.
// Assistive technology knows it as a region named by the title and described by the subtitle.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kestrune {

class XPWizardPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int headerHeight = 62;

    // Takes ownership of content. The content stands 16 points in from the top-left corner of the
    // room under the etched line, at the height it needs; it spans the room's width unless its
    // horizontal size policy is Fixed or Maximum, and fills the room's height when it expands
    // vertically (an Expanding policy, or a layout holding something that expands).
    XPWizardPage(const QString& title, const QString& subtitle, QWidget* content, QWidget* parent = nullptr);

    // Puts a picture at the trailing end of the header band, in place of the one shown so far;
    // takes ownership.
    void setEmblem(QWidget* emblem);
    QWidget* emblem() const { return emblem_; }

    QWidget* header() const;
    QWidget* content() const { return content_; }

private:
    class HeaderBand;
    HeaderBand* header_;
    QPointer<QWidget> emblem_;
    QWidget* content_;
};

}  // namespace kestrune
