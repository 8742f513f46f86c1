/*
 * Puts together the text of the notice and the page that asks the user to accept it. The answer is
 * kept in the wizard state: each radio button writes it there when chosen, and refresh() sets both
 * buttons back from it.
 */
#include "wizard/license_page.h"

#include <QBoxLayout>

#include "product/platform_words.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/text_block.h"
#include "widgets/wizard_page.h"
#include "widgets/xp_choices.h"
#include "widgets/xp_scroll.h"
#include "wizard/page_parts.h"
#include "wizard/wizard_state.h"

namespace kestrune {

QString licenseNotice()
{
    // The empty lines are joined on outside the translated strings, so each paragraph is
    // translated by itself.
    return QObject::tr("For educational and research purposes only.") + QStringLiteral("\n\n") +
        platformText(PlatformWord::noticeBuiltHere) + QStringLiteral("\n\n") +
        QObject::tr("Do not share the finished game app: it contains a translation of the game's code, which "
                    "belongs to its owner. Friends should run this setup themselves with their own copy.") +
        QStringLiteral("\n\n") +
        QObject::tr(
            "This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, "
            "Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra "
            "(Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses "
            "innoextract (zlib).");
}

LicensePage::LicensePage(WizardState& state, const PageServices& services, QWidget* parent)
    : PageWidget(state, services, parent)
{
    auto* notice = paragraph(licenseNotice(), tahoma());
    // A stop for Tab, so that a screen reader reads the notice and the arrow keys scroll it.
    notice->setFocusPolicy(Qt::StrongFocus);
    auto* scroll = new XPScroll(withMargin(notice, 8));
    scroll->setFocusCueFor(notice);
    auto* box = new SunkenBox(scroll);
    // The height is fixed, so a longer translation scrolls and does not push the radio buttons
    // down.
    box->setFixedHeight(160);

    // Both buttons start from the same flag, so exactly one of them is on. The lambdas refer to
    // the wizard state itself, not to the constructor's parameter, and so need the state to
    // outlive the page.
    accept_ = new XPRadio(
        tr("I accept the terms of this notice"), state.accepted(), [&state] { state.setAccepted(true); });
    decline_ = new XPRadio(tr("I do not accept the terms of this notice"), !state.accepted(),
        [&state] { state.setAccepted(false); });

    auto* content = new QWidget;
    auto* stack = leadingStack(content, 10);
    stack->addWidget(box);
    stack->addWidget(accept_, 0, Qt::AlignLeft);
    stack->addWidget(decline_, 0, Qt::AlignLeft);
    stack->addStretch(1);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(wizardPage(
        tr("License Agreement"), tr("Please read the following notice before continuing."), content));
}

void LicensePage::refresh()
{
    // Both are set from one flag: when it is false, accept goes off and decline goes on.
    accept_->setOn(state_.accepted());
    decline_->setOn(!state_.accepted());
}

}  // namespace kestrune
