// kestrune-build-keeper SHELL SCRIPT: started by the installer (and the build monitor) for each
// build, beside them in the bundle's bin/. Not meant to be run by hand.
#include "engine/keeper/build_keeper.h"

int main(int argc, char** argv)
{
    return kestrune::runBuildKeeper(argc, argv);
}
