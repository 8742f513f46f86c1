/*
 * Keeps the accepted options and environment variables in compile-time tables, joined into one
 * constant that main uses both to parse arguments and to answer standard requests.
 */
#include "app/installer_help.h"

#include "product/demo_builder.h"

namespace kestrune {

namespace {

// Keep the count equal to the entries: more entries fail to compile, fewer leave empty options at
// the end.
constexpr std::array<OptionHelp, 5> options {{
    {"--remove", "", "open the wizard on its page for removing the built game"},
    {"--render-page", "PATH",
        "draw the wizard's first screen (or KSTI_PAGE's) into a PNG\nfile, 1040 x 800 pixels, and exit"},
    {"--render-icon", "PATH", "draw the application icon into a PNG file and exit"},
    {"--icon-size", "PIXELS", "with --render-icon: the icon's edge, 16 to 1024 (default 1024)"},
    {"--list-previews", "", "list the values of KSTI_PAGE, one a line, and exit"},
}};

// The last two entries are the demo builder's own, worded there.
constexpr std::array<VariableHelp, 3> variables {{
    {"KSTI_PAGE",
        "open the wizard (or its picture) on this screen with sample\nbuild state; see --list-previews"},
    demoBuilderVariables[0],
    demoBuilderVariables[1],
}};

constexpr ProgramHelp help {
    "kestrune-installer",
    "[OPTION]...",
    "Builds a native version of the game Kestrune from your own copy of it, in a setup\n"
    "wizard. Without options it opens the wizard's window.",
    options,
    variables,
};

}  // namespace

const ProgramHelp& installerHelp()
{
    return help;
}

}  // namespace kestrune
