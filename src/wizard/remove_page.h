// The removal page: what removing the built game takes away, each with its size, the choice to
// keep the build's working files, and then where the removal stands and what it gave back.
#pragma once

#include <cstdint>

#include "engine/installer/game_removal.h"
#include "wizard/page_widget.h"

namespace kestrune {

class Announcer;
class TextBlock;
class XPCheck;
class XPWizardPage;

// A size as the page shows it, in the units the build's own needs are given in ("3.4 GB").
QString sizeInWords(std::uint64_t bytes);

class RemovePage : public PageWidget {
    Q_OBJECT
public:
    RemovePage(WizardState& state, const PageServices& services, QWidget* parent = nullptr);
    void refresh() override;
    QString whyForwardUnavailable() const override;

    TextBlock* gameLine() const { return gameLine_; }
    TextBlock* entryLine() const { return entryLine_; }
    XPCheck* workingFilesCheck() const { return workingCheck_; }
    TextBlock* workingFilesNote() const { return workingNote_; }
    // Where the removal stands, or what it did.
    TextBlock* report() const { return report_; }

private:
    QString reportText() const;

    XPWizardPage* page_;
    QString subtitle_;
    QString purpose_;
    TextBlock* gameLine_;
    TextBlock* entryLine_;
    XPCheck* workingCheck_;
    TextBlock* workingNote_;
    TextBlock* report_;
    Announcer* announcer_;
    bool shownWorking_ = true;
    GameRemoval::Stage shownStage_ = GameRemoval::Stage::measuring;
};

}  // namespace kestrune
