#include "wizard/failed_page.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "widgets/accessible_role.h"
#include "widgets/announcer.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"
#include "widgets/wizard_page.h"
#include "widgets/xp_button.h"
#include "widgets/xp_scroll.h"
#include "wizard/engine_words.h"
#include "wizard/page_parts.h"
#include "wizard/wizard_state.h"

namespace kestrune {

namespace {

constexpr int contentSpacing = 8;
constexpr int messageMargin = 6;
// The classic gap between neighbouring push buttons.
constexpr int buttonGap = 6;
constexpr int noticeGap = 4;  // the log's notice stands a little apart from the buttons

}  // namespace

FailedPage::FailedPage(WizardState& state, const PageServices& services, QWidget* parent)
    : PageWidget(state, services, parent)
{
    message_ = new TextBlock(QString(), tahoma(11), fixed::black);
    message_->setSelectable(true);
    message_->setOwnDirection();  // most often the builder's own report
    // The report is the first thing the keyboard reaches, so a screen reader reads it out as the
    // page opens; it is an alert too, for readers that announce those as they appear.
    message_->setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(message_, QAccessible::AlertMessage);
    showMessage();
    messageScroll_ = new XPScroll(withMargin(message_, messageMargin));
    messageScroll_->setFocusCueFor(message_);
    auto* box = new SunkenBox(messageScroll_);
    box->setFixedHeight(messageHeight);

    // The copy reads the log on another thread: its notice comes with a later refresh.
    copyLog_ = new XPButton(tr("Copy log"), false, [this] { state_.installer().copyLog(); });
    showLog_ = new XPButton(tr("Show log"), false, [this] {
        state_.installer().showLog();
        showLogNotice();
    });
    // What the last press of either did, beside them; nothing until one is pressed.
    logNotice_ = new TextBlock(QString(), tahoma(11), fixed::noteGrey);
    logNotice_->hide();
    announcer_ = new Announcer(this);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(buttonGap);
    buttons->addWidget(copyLog_, 0, Qt::AlignVCenter);
    buttons->addWidget(showLog_, 0, Qt::AlignVCenter);
    buttons->addSpacing(noticeGap);
    buttons->addWidget(logNotice_, 1, Qt::AlignVCenter);
    buttons->addStretch(0);  // takes the room only while the notice is hidden

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(contentSpacing);
    column->addWidget(box);
    column->addLayout(buttons);
    column->addWidget(
        new TextBlock(tr("If you ask for help, send the log. It holds tool output and file names only."),
            tahoma(11), fixed::noteGrey));
    column->addStretch(1);

    page_ = wizardPage(tr("Setup failed"), tr("The build stopped before it was finished."), content);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(page_);
}

void FailedPage::showLogNotice()
{
    const QString notice = logNoticeText(state_.installer().logNotice());
    logNotice_->setText(notice);
    logNotice_->setVisible(!notice.isEmpty());
    if (!notice.isEmpty()) announcer_->announce(notice);
}

void FailedPage::showEvent(QShowEvent* event)
{
    PageWidget::showEvent(event);
    QAccessibleEvent alert(message_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void FailedPage::refresh()
{
    // Another failure (after Try Again) brings another message.
    if (state_.installer().phase().message() != shownMessage_) showMessage();
    if (logNoticeText(state_.installer().logNotice()) != logNotice_->text()) showLogNotice();
}

void FailedPage::showMessage()
{
    shownMessage_ = state_.installer().phase().message();
    message_->setShortenedText(
        ShortenedText(failureText(state_.installer().phase()).toStdString(), messageLimits));
}

}  // namespace kestrune
