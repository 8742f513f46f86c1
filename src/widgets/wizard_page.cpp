#include "widgets/wizard_page.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "widgets/accessible_role.h"
#include "widgets/artwork_logo.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/palette.h"
#include "widgets/title_bar.h"
#include "widgets/top_leading_layout.h"

namespace kestrune {

namespace {

// The header band: parchment gradient, title and subtitle on the left, the logo on the right.
class HeaderBand : public QWidget {
public:
    HeaderBand(const QString& title, const QString& subtitle)
    {
        setFixedHeight(XPWizardPage::headerHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

        auto* lines = new QVBoxLayout;
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        auto* heading = new TextLine(title, georgiaBold(14), colorFromHex(0x3B2410));
        setAccessibleRole(heading, QAccessible::Heading);
        lines->addWidget(heading);
        auto* explanation = new TextLine(subtitle, tahoma(), colorFromHex(0x5A3E22));
        auto* indented = new QHBoxLayout;
        indented->setContentsMargins(14, 0, 0, 0);
        indented->addWidget(explanation);
        lines->addLayout(indented);

        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 6, 16, 6);
        row->setSpacing(8);
        row->addLayout(lines);
        row->addStretch(1);
        row->addWidget(new Logo(50), 0, Qt::AlignVCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QLinearGradient background(0, 0, 0, height());
        background.setColorAt(0, colorFromHex(0xF8EFD0));
        background.setColorAt(1, colorFromHex(0xE6D4A2));
        QPainter painter(this);
        painter.fillRect(rect(), background);
    }
};

}  // namespace

XPWizardPage::XPWizardPage(const QString& title, const QString& subtitle, QWidget* content, QWidget* parent)
    : QWidget(parent),
      header_(new HeaderBand(title, subtitle)),
      content_(content)
{
    // The content stands at the top-left of all the room below the line, at its natural size.
    auto* body = new TopLeadingLayout(content_);
    body->setContentsMargins(16, 16, 16, 16);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(header_);
    stack->addWidget(new Etched);
    stack->addLayout(body, 1);
}

}  // namespace kestrune
