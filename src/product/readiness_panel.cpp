/*
 * Turns two findings, whether the compiler tools are ready and how much disk space is free, into
 * status rows with a level, a text and, for the disk, a spoken sentence. The constructor builds
 * the widgets once and hands over to setFindings, which later updates go through too. That method
 * stores the findings, words both rows and decides whether the install button and hint are
 * offered. The free functions judge and word the disk figure from their argument alone.
 */
#include "product/readiness_panel.h"

#include <QCoreApplication>
#include <QLayout>
#include <QVBoxLayout>
#include <cstdio>

#include "engine/build/builder_contract.h"
#include "product/contract_figures.h"
#include "product/platform_words.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"
#include "widgets/xp_button.h"

namespace kestrune {

Level diskLevel(double freeGB)
{
    // A figure that is not a number fails this comparison and so comes out bad; the inverted test
    // would let it pass.
    return freeGB >= contract::neededFreeGB ? Level::ok : Level::bad;
}

namespace {

// The C library's formatting, as printf rounds (halves to even), not Qt's.
QString wholeGB(double freeGB)
{
    char figure[320];  // the largest double has 309 digits
    // 2.5 gives "2" and 3.5 gives "4". Were 4 needed, 3.7 would read as "4" and still be judged
    // bad.
    std::snprintf(figure, sizeof figure, "%.0f", freeGB);
    return QString::fromUtf8(figure);
}

QString neededSpace()
{
    return neededSpaceText();
}

}  // namespace

QString diskText(double freeGB)
{
    return QCoreApplication::translate("ReadinessPanel", "Free disk space: %1 GB (%2 are needed).")
        .arg(wholeGB(freeGB), neededSpace());
}

QString diskSpoken(double freeGB)
{
    const QString figure = wholeGB(freeGB);
    // Asks diskLevel rather than comparing again, so the spoken verdict cannot differ from the
    // row's level.
    if (diskLevel(freeGB) == Level::ok)
        return QCoreApplication::translate("ReadinessPanel", "Free disk space: %1 GB, %2 are needed: enough")
            .arg(figure, neededSpace());
    return QCoreApplication::translate("ReadinessPanel", "Free disk space: %1 GB, %2 are needed: not enough")
        .arg(figure, neededSpace());
}

ReadinessPanel::ReadinessPanel(
    bool compilerToolsReady, double freeGB, std::function<void()> installCompilerTools, QWidget* parent)
    : QWidget(parent)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(9);
    stack->addWidget(
        new TextBlock(platformText(PlatformWord::checksHeading), tahoma(11, true), fixed::black, this));
    installButton_ = new XPButton(QCoreApplication::translate("ReadinessPanel", "Install\u2026"), false,
        std::move(installCompilerTools));
    // Both rows start with a placeholder level and no text.
    toolsRow_ = new XPStatusRow(Level::ok, {}, installButton_, this);
    diskRow_ = new XPStatusRow(Level::ok, {}, nullptr, this);
    hint_ = new TextBlock(platformText(PlatformWord::toolsHint), tahoma(), fixed::noteGrey, this);
    stack->addWidget(toolsRow_);
    stack->addWidget(diskRow_);
    stack->addWidget(hint_);
    // Must stay last: it uses both rows, the button and the hint.
    setFindings(compilerToolsReady, freeGB);
}

void ReadinessPanel::setFindings(bool compilerToolsReady, double freeGB, const QString& missingPart)
{
    compilerToolsReady_ = compilerToolsReady;
    freeGB_ = freeGB;
    missingPart_ = missingPart;
    // A missing part outranks the tools' state, so nothing is offered then, even with the tools
    // missing too.
    const bool offerTools = !compilerToolsReady && missingPart.isEmpty();
    if (!missingPart.isEmpty())
        toolsRow_->setStatus(Level::bad,
            QCoreApplication::translate("ReadinessPanel", "The installer is incomplete: %1 is missing.")
                .arg(missingPart));
    else if (compilerToolsReady)
        toolsRow_->setStatus(Level::ok, platformText(PlatformWord::toolsInstalled));
    else
        toolsRow_->setStatus(Level::bad, platformText(PlatformWord::toolsMissing));
    // A hidden widget takes no room in the layout, so no gap is left where it was.
    // The install button goes once it is not offered: its focus stays on the row it was part of.
    if (!offerTools && installButton_->hasFocus()) toolsRow_->setFocus(Qt::OtherFocusReason);
    installButton_->setVisible(offerTools);
    hint_->setVisible(offerTools);
    diskRow_->setStatus(diskLevel(freeGB), diskText(freeGB), diskSpoken(freeGB));
}

QList<QWidget*> ReadinessPanel::shownItems() const
{
    QList<QWidget*> items;
    // Tests isHidden, not isVisible, which is false for every item until the window itself is
    // shown.
    for (int i = 0; i < layout()->count(); ++i)
        if (QWidget* item = layout()->itemAt(i)->widget(); item && !item->isHidden()) items.append(item);
    return items;
}

}  // namespace kestrune
