#include "widgets/wizard_page.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "widgets/accessible_role.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/palette.h"
#include "widgets/text_line.h"
#include "widgets/top_leading_layout.h"

namespace kestrune {

// The header band: parchment gradient, title and subtitle on the left, the emblem on the right.
class XPWizardPage::HeaderBand : public QWidget {
public:
    HeaderBand(const QString& title, const QString& subtitle)
    {
        setFixedHeight(XPWizardPage::headerHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

        // The two lines stand 4 points apart, centred together in the band: the stretches
        // above and below take the band's spare height, which would otherwise open the gap.
        auto* lines = new QVBoxLayout;
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        lines->addStretch(1);
        // Told its role before its name, so that no interface made for the name's change (one is
        // kept from then on) can miss it.
        auto* heading = new TextLine(QString(), georgiaBold(14), colorFromHex(0x3B2410));
        setAccessibleRole(heading, QAccessible::Heading);
        heading->setText(title);
        lines->addWidget(heading);
        auto* explanation = new TextLine(QString(), tahoma(), colorFromHex(0x5A3E22));
        setAccessibleRole(explanation, QAccessible::StaticText);
        explanation->setText(subtitle);
        auto* indented = new QHBoxLayout;
        indented->setContentsMargins(14, 0, 0, 0);
        indented->addWidget(explanation);
        lines->addLayout(indented);
        lines->addStretch(1);

        row_ = new QHBoxLayout(this);
        row_->setContentsMargins(16, 6, 16, 6);
        row_->setSpacing(8);
        row_->addLayout(lines);
        row_->addStretch(1);
    }

    void addEmblem(QWidget* emblem) { row_->addWidget(emblem, 0, Qt::AlignVCenter); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QLinearGradient background(0, 0, 0, height());
        background.setColorAt(0, colorFromHex(0xF8EFD0));
        background.setColorAt(1, colorFromHex(0xE6D4A2));
        QPainter painter(this);
        painter.fillRect(rect(), background);
    }

private:
    QHBoxLayout* row_;
};

XPWizardPage::XPWizardPage(const QString& title, const QString& subtitle, QWidget* content, QWidget* parent)
    : QWidget(parent),
      header_(new HeaderBand(title, subtitle)),
      content_(content)
{
    setAccessibleRegion(this, title, subtitle);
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

QWidget* XPWizardPage::header() const
{
    return header_;
}

void XPWizardPage::setEmblem(QWidget* emblem)
{
    delete emblem_;
    emblem_ = emblem;
    if (emblem_) header_->addEmblem(emblem_);
}

}  // namespace kestrune
