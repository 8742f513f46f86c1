#include "app/program_end.h"

#include <QCoreApplication>

#include "engine/process/child_processes.h"

namespace kestrune {

ProgramEnd::ProgramEnd(BuildRunner& runner)
    : runner_(&runner)
{
}

void ProgramEnd::now()
{
    QCoreApplication::quit();
}

void ProgramEnd::nowWithoutClosing()
{
    QCoreApplication::exit(0);
}

void ProgramEnd::afterBuildStops()
{
    if (underWay_) return;
    underWay_ = true;
    if (!runner_) return now();
    // The build's clean-up runs (its output still read) before the loop lets go.
    runner_->stopBeforeExit(stopGrace, [] { QCoreApplication::quit(); });
}

void ProgramEnd::killNow()
{
    if (runner_) runner_->killNow();
}

void ProgramEnd::stopWhatIsLeft()
{
    if (runner_) runner_->stopBeforeExitNow(stopGrace);
}

}  // namespace kestrune
