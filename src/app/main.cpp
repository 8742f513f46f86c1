// Entry point of the installer. The wizard's window is still being built; until then the
// program only reports where its build engine can be tried.
#include <cstdio>

int main()
{
    std::puts("Kestrune Native Installer: the wizard window is not ready yet.\n"
              "Try a build with: kestrune-build-monitor <script>");
    return 0;
}
