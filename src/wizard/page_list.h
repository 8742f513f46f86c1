// The wizard's pages as one ordered list: each page's preview name, its screen, when its forward
// button may be pressed, what leaving it forward does, and the forward button's title.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/phase.h"

namespace kestrune {

struct ScreenServices;
class WizardScreen;
class WizardState;

enum class Page { welcome, license, select, components, install };

// Makes a new screen drawn from the state; the caller takes ownership.
using ScreenMaker = WizardScreen* (*)(WizardState& state, const ScreenServices& services);

struct PageDescriptor {
    Page id;
    // The KSTI_PAGE values that open the wizard on this page, for previews and pictures.
    std::span<const std::string_view> previewNames;
    // The screen the page area shows; on the build page it follows the build's phase.
    ScreenMaker (*screen)(Phase::Kind phase);
    // Whether the forward button is enabled.
    bool (*canLeave)(const WizardState& state);
    // Runs after the wizard has moved on to the next page (not when it goes back).
    void (*onLeave)(WizardState& state);
    // "Next >", "Install"; empty on the build page, whose row follows the build instead and
    // which has no way forward or back.
    std::string_view forwardTitle;
};

// Every page, in the order the user meets them.
std::span<const PageDescriptor> pageList();

// Every preview name, in the order of the pages.
std::vector<std::string_view> previewNames();

// The entry of a page; every page has one.
const PageDescriptor& pageEntry(Page page);

}  // namespace kestrune
