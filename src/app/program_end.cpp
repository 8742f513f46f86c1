#include "app/program_end.h"

#include <QCoreApplication>

#include "engine/process/child_processes.h"

namespace kestrune {

ProgramEnd::ProgramEnd(Installer& installer)
    : installer_(&installer)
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
    if (!installer_) return now();
    // The build's clean-up runs (its output still read) before the loop lets go.
    installer_->stopBeforeExit(stopGrace, [] { QCoreApplication::quit(); });
}

void ProgramEnd::killNow()
{
    if (installer_) installer_->killNow();
}

void ProgramEnd::stopWhatIsLeft()
{
    if (installer_) installer_->stopBeforeExitNow(stopGrace);
}

}  // namespace kestrune
