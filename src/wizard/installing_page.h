// The install page while a build runs: the banner, the step with its progress bar, the elapsed
// time, and on request the latest output lines, which stay at the newest line as lines arrive.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/build/kept_output.h"
#include "wizard/page_widget.h"

namespace kestrune {

class LineLimitedText;
class SunkenBox;
class TextBlock;
class XPCheck;
class XPProgress;
class XPScroll;

// "Step 7 of 13: Analysing …": the step line as the page shows it.
QString stepLineText(std::int64_t step, std::int64_t steps, const std::string& title);
// The finished part of the build: the steps before the current one, none when there are no steps.
double stepFraction(std::int64_t step, std::int64_t steps);
// "Elapsed: 7 min 0 s. Keep this window open; …": whole minutes and the seconds left over.
QString elapsedLineText(long long seconds);

class InstallingPage : public PageWidget {
    Q_OBJECT
public:
    // The details box shows this many of the newest output lines.
    static constexpr std::size_t detailLines = 60;
    // A longer line shows its beginning and its size: laid out whole, one line of a megabyte
    // would hold the window for minutes. The whole line stays in the build log. A line the runner
    // kept (its beginning and a note of its size) shows as it was kept.
    static constexpr std::size_t detailLineBytes = keptLineBytes + shortenedNoteBytes;
    static constexpr int detailsHeight = 90;
    // New output shows in the details box at most this often, the pace of the progress bar:
    // laying out sixty lines for every line a compiler prints would cost a quarter of a core.
    static constexpr std::chrono::milliseconds detailsPace {100};

    InstallingPage(WizardState& state, const PageServices& services, QWidget* parent = nullptr);

    void refresh() override;

    LineLimitedText* stepLine() const { return stepLine_; }
    XPProgress* progress() const { return progress_; }
    TextBlock* elapsedLine() const { return elapsed_; }
    XPCheck* detailsCheck() const { return detailsCheck_; }
    SunkenBox* detailsBox() const { return detailsBox_; }
    XPScroll* detailsScroll() const { return detailsScroll_; }
    TextBlock* detailsText() const { return details_; }

private:
    void refreshDetails();

    LineLimitedText* stepLine_;
    XPProgress* progress_;
    TextBlock* elapsed_;
    XPCheck* detailsCheck_;
    SunkenBox* detailsBox_;
    XPScroll* detailsScroll_;
    TextBlock* details_;
    QString spokenStep_;  // the step last said to assistive technology

    // What shows, to leave the widgets alone when nothing changed.
    struct ShownStep {
        bool stopping;
        std::int64_t step;
        std::int64_t steps;
        std::string title;
    };
    std::optional<ShownStep> shownStep_;
    bool detailsShown_ = false;
    struct ShownLine {
        std::string start;  // the part of the line that shows
        std::size_t size;   // the whole line's size, which its note tells
    };
    std::vector<ShownLine> shownLines_;
    QElapsedTimer sinceDetails_;  // since the details text was last set
    QTimer detailsDue_;           // brings held-back lines once the pace allows
};

}  // namespace kestrune
