// A plain area in one colour, whatever the desktop's palette says; a transparent colour paints
// nothing.
#pragma once

#include <QColor>
#include <QWidget>

namespace kestrune {

class FilledPanel : public QWidget {
    Q_OBJECT
public:
    explicit FilledPanel(const QColor& colour, QWidget* parent = nullptr);
    const QColor& colour() const { return colour_; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace kestrune
