/*
 * Shows a removal as it goes: the items with their sizes while there is a choice to make, and a
 * report at every stage. refresh() reads the removal from the state, sets the lines and then tells
 * assistive technology; the check alone writes back, to the removal itself. The page remembers the
 * check value and the stage it last showed, so that it repaints the check, announces and moves the
 * focus only on a change. The state may have no removal, so each reader tests for null first.
 */
#include "wizard/remove_page.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLocale>

#include "widgets/announcer.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"
#include "widgets/wizard_page.h"
#include "widgets/xp_choices.h"
#include "wizard/page_parts.h"
#include "wizard/wizard_state.h"

namespace kestrune {

namespace {

// Gives null both when there is no removal and when it lists nothing of that kind, so callers need
// one test. refresh() looks the item up anew each time and does not keep the pointer.
const RemovalItem* itemOf(const GameRemoval* removal, RemovalItem::Kind kind)
{
    if (!removal) return nullptr;
    for (const RemovalItem& item : removal->items())
        if (item.kind == kind) return &item;
    return nullptr;
}

QString pathList(const std::vector<std::string>& paths)
{
    QStringList shown;
    for (const std::string& path : paths) shown.append(QString::fromStdString(path));
    return shown.join(QStringLiteral("\n"));
}

QString partList(const std::vector<RemovalPart>& parts)
{
    std::vector<std::string> paths;
    for (const RemovalPart& part : parts) paths.push_back(part.path);
    return pathList(paths);
}

}  // namespace

// Counts in steps of 1024 under the traditional unit names, with one decimal: 1,610,612,736 bytes
// are 1.5 GB, with the decimal sign of the user's locale.
QString sizeInWords(std::uint64_t bytes)
{
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeTraditionalFormat);
}

RemovePage::RemovePage(WizardState& state, const PageServices& services, QWidget* parent)
    : PageWidget(state, services, parent)
{
    gameLine_ = paragraph({}, tahoma());
    entryLine_ = paragraph({}, tahoma());
    // Both functions ask the state for the removal at each call instead of holding on to it. While
    // there is none, the check reads as off and a press changes nothing.
    workingCheck_ =
        new XPCheck(tr("The build's working files: the game copy, the downloaded tools, the logs"),
            {[&state] { return state.removal() && state.removal()->withWorkingFiles(); },
                [&state](bool on) {
                    if (state.removal()) state.removal()->setWithWorkingFiles(on);
                }});
    workingNote_ = paragraph({}, tahoma(), fixed::noteGrey);
    report_ = paragraph({}, tahoma());
    announcer_ = new Announcer(this);

    auto* content = new QWidget;
    auto* stack = leadingStack(content, 8);
    purpose_ = tr("It goes to the trash, where you can still get it back. Your own copy of the game is not "
                  "touched.");
    stack->addWidget(paragraph(purpose_, tahoma()));
    stack->addWidget(gameLine_);
    stack->addWidget(entryLine_);
    stack->addWidget(workingCheck_, 0, Qt::AlignLeft);
    stack->addWidget(spacedAbove(workingNote_, 0, 19));
    stack->addWidget(spacedAbove(report_, 4));
    stack->addStretch(1);
    subtitle_ = tr("Choose what to take off this computer.");
    // No purpose lines are passed, because the lines have no text yet; refresh() describes the
    // page once they do, and again whenever they change.
    page_ = wizardPage(tr("Remove Kestrune Native"), subtitle_, content);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(page_);

    // Comes last because it uses the widgets and both texts made above.
    refresh();
}

// Each stage before the end returns its one text. A finished removal leaves the switch and is told
// from its outcome, with one entry for each list that is not empty: if some parts went to the
// trash and one failed, the report has the trash line followed by the failed path under its
// heading. When all four lists are empty, it says that nothing was removed.
QString RemovePage::reportText() const
{
    const GameRemoval* removal = state_.removal();
    if (!removal) return tr("Nothing can be removed from here.");
    using Stage = GameRemoval::Stage;
    switch (removal->stage()) {
    case Stage::measuring:
        return tr("Measuring what there is to remove…");
    case Stage::listed:
        return removal->items().empty() ? tr("Nothing that the installer made is left on this computer.")
                                        : tr("Click Remove to move what is listed to the trash.");
    case Stage::refused:
        return tr("Another Kestrune Native Installer is building for this user, and nothing is removed while "
                  "a build runs. Click Remove again once that build has ended.");
    case Stage::removing:
        return tr("Removing…");
    case Stage::askingToDelete:
        return tr(
            "These cannot be moved to a trash, because their disk has none. Click Delete to delete them "
            "for good (they cannot be got back), or Keep to leave them:\n%1")
            .arg(partList(removal->untrashable()));
    case Stage::finished:
        break;
    }
    const RemovalOutcome& outcome = removal->outcome();
    QStringList lines;
    if (!outcome.trashed.empty())
        lines.append(tr("Moved to the trash: %1. The space comes back when you empty the trash.")
                         .arg(sizeInWords(outcome.trashedBytes())));
    if (!outcome.deleted.empty())
        lines.append(tr("Deleted for good: %1, free again now.").arg(sizeInWords(outcome.deletedBytes())));
    if (!outcome.kept.empty()) lines.append(tr("Kept, as you chose:\n%1").arg(pathList(outcome.kept)));
    if (!outcome.failed.empty())
        lines.append(tr("Could not be removed, and still there:\n%1").arg(pathList(outcome.failed)));
    if (lines.isEmpty()) lines.append(tr("Nothing was removed."));
    return lines.join(QStringLiteral("\n"));
}

void RemovePage::refresh()
{
    const GameRemoval* removal = state_.removal();
    // The item lines show only while Remove can still be pressed for them: once the list is there,
    // or after a refusal, which invites another try. In the other stages the report takes over.
    const bool choosing = removal &&
        (removal->stage() == GameRemoval::Stage::listed || removal->stage() == GameRemoval::Stage::refused);
    const RemovalItem* game = itemOf(removal, RemovalItem::Kind::game);
    const RemovalItem* entry = itemOf(removal, RemovalItem::Kind::menuEntry);
    const RemovalItem* working = itemOf(removal, RemovalItem::Kind::workingFiles);

    // When the item is missing the old text stays in the line, but the line is hidden, so it is
    // neither seen nor added to the description below.
    if (game) gameLine_->setText(tr("The built game, Kestrune Native: %1").arg(sizeInWords(game->bytes())));
    showIf(gameLine_, choosing && game);
    if (entry)
        entryLine_->setText(tr("Its applications menu entry and icon: %1").arg(sizeInWords(entry->bytes())));
    showIf(entryLine_, choosing && entry);
    if (working)
        workingNote_->setText(
            tr("%1. A later build downloads the tools again.").arg(sizeInWords(working->bytes())));
    showIf(workingCheck_, choosing && working);
    showIf(workingNote_, choosing && working);
    const bool on = removal && removal->withWorkingFiles();
    // The removal holds the choice, so the check is repainted when the value there differs from
    // the last one seen. shownWorking_ starts as true: a first refresh without a removal gives
    // false and repaints once.
    if (on != shownWorking_) {
        shownWorking_ = on;
        workingCheck_->update();
    }
    // Set before the announcement and the description below, since both read the text back from
    // this widget.
    report_->setText(reportText());
    // The list arrives after the page: the focus, left on the row meanwhile, moves to the page's
    // control, so that the keyboard and a screen reader meet the list where it is.
    const auto stage = removal ? removal->stage() : GameRemoval::Stage::measuring;
    // Further refreshes in the same stage skip this block, so nothing is said twice and the focus
    // is not moved again. No removal counts as measuring.
    if (stage != shownStage_) {
        // Worked out before shownStage_ takes the new stage; after that the two could not be
        // compared.
        const bool arrived =
            shownStage_ == GameRemoval::Stage::measuring && stage == GameRemoval::Stage::listed;
        shownStage_ = stage;
        // What came of pressing Remove appears where the focus is not: it is said as it appears.
        if (stage == GameRemoval::Stage::refused || stage == GameRemoval::Stage::askingToDelete ||
            stage == GameRemoval::Stage::finished)
            announcer_->announce(report_->text());
        // The focus moves only when the check is showing, the page is on screen and the focus is
        // outside it, so a user already at a control in the page is not disturbed. With no focus
        // widget at all, isAncestorOf(nullptr) is false and the focus does move.
        if (arrived && !workingCheck_->isHidden() && !isAncestorOf(QApplication::focusWidget()) &&
            isVisible())
            workingCheck_->setFocus(Qt::OtherFocusReason);
    }

    // The list and its sizes are what a screen reader says as the focus enters the page.
    QStringList purpose {subtitle_, purpose_};
    // isHidden() tells the line's own setting, whether or not the page is on screen, so this also
    // works from the constructor. It has to follow the showIf calls above.
    for (TextBlock* line : {gameLine_, entryLine_})
        if (!line->isHidden()) purpose.append(line->text());
    if (!workingCheck_->isHidden()) purpose.append(workingNote_->text());
    purpose.append(report_->text());
    describePage(page_, tr("Remove Kestrune Native"), purpose);
}

// Gives a reason only for a list with nothing chosen in it; in every other stage the text is
// empty.
QString RemovePage::whyForwardUnavailable() const
{
    const GameRemoval* removal = state_.removal();
    if (removal && removal->stage() == GameRemoval::Stage::listed && !removal->canRemove())
        return tr("Remove is unavailable: nothing is chosen to remove.");
    return {};
}

}  // namespace kestrune
