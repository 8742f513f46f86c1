// The wizard's pages as one ordered list: each page's previews, the widget it shows, what it needs before
// its forward button may be pressed, and the rules it follows; the wizard's walk derives from it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/build/phase.h"

namespace kestrune {

struct PageServices;
class PageWidget;
struct RunnerSample;
class WizardState;

enum class Page { welcome, license, select, components, install, remove };

// Makes a new page drawn from the state; the caller takes ownership.
using PageMaker = PageWidget* (*)(WizardState& state, const PageServices& services);

// Changes a fresh runner's state into the build state a preview shows.
using PreviewSample = void (*)(RunnerSample& sample);

// The home folder that the previews' sample build state names, as this system spells one.
inline constexpr const char* previewHome = "/home/you";

// The game source that a preview opened past the source page holds, as if it had been chosen
// there: Install from such a preview names a source, never an empty one.
std::string previewSource();

// A value of KSTI_PAGE, for previews and pictures: it opens the wizard on its page with the
// notice accepted and, when it has one, its sample build state.
struct PagePreview {
    std::string_view name;
    PreviewSample sample = nullptr;
};

struct PageDescriptor {
    Page id;
    std::span<const PagePreview> previews;
    // Makes the widget the page area shows; on the build page it follows the build's phase.
    PageMaker (*maker)(Phase::Kind phase);
    // What the page needs before its forward button is enabled; none: nothing.
    bool (*canLeave)(const WizardState& state) = nullptr;
    // The page that shows the build. The page before it offers "Install", which starts the
    // build, and is where the wizard returns when the build goes back to idle. The build page's
    // own row follows the build and has no way forward or back.
    bool isBuildPage = false;
    // The page that takes the game's source: drops land here alone, arriving here forward
    // preselects the game already on this machine, and Back from a failed build returns here.
    bool takesSource = false;
    // The page that shows the machine's findings (tools, free space, the bundle's parts): they are
    // looked at again on arriving here forward and at every tick while it shows.
    bool watchesMachine = false;
    // A page beside the walk, reached from the first page (or the command line): Next never
    // arrives at it, and its Back returns to the first page.
    bool besideTheWalk = false;
};

// Every page, in the order the user meets them.
std::span<const PageDescriptor> pageList();

// Every preview name, in the order of the pages.
std::vector<std::string_view> previewNames();

// The entry of a page; every page has one.
const PageDescriptor& pageEntry(Page page);

// Where the page sits in the list, the first page at 0.
std::size_t placeOf(Page page);

// The first page that follows the rule, e.g. firstPageWith(&PageDescriptor::takesSource); the
// first page of all when none does.
const PageDescriptor& firstPageWith(bool PageDescriptor::*rule);

// The pages of the walk, in order, without those beside it.
std::vector<Page> walkPages();

// Whether the page's forward button leads to the build page.
bool leadsToBuild(Page page);

}  // namespace kestrune
