/*
 * Fills a widget's whole rectangle with one stored colour, repainting only when it changes.
 */
#include "widgets/filled_panel.h"

#include <QPainter>

namespace kestrune {

FilledPanel::FilledPanel(const QColor& colour, QWidget* parent)
    : QWidget(parent),
      colour_(colour)
{
}

void FilledPanel::setColour(const QColor& colour)
{
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void FilledPanel::paintEvent(QPaintEvent*)
{
    // Partly transparent colours go on and blend with what lies beneath.
    if (colour_.alpha() == 0) return;
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

}  // namespace kestrune
