// The base of every page the wizard's page area shows: a widget drawn from the wizard's state
// and the installer's values, brought up to date by refresh() after each change.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

namespace kestrune {

class WizardState;

// What pages ask of the desktop beyond the model; swapped in tests.
struct PageServices {
    // Runs the file chooser and returns the chosen file or folder, or none when cancelled.
    std::function<std::optional<std::string>(QWidget* parent)> chooseSource;
    // The built application's icon at the given size in points; null when there is none.
    std::function<QImage(const std::string& appFolder, int size)> applicationFolderIcon;
    // Starts the system's installer for the compiler toolchain.
    std::function<void()> installTools;
    // Opens a web address (the links on the pages) in the user's browser.
    std::function<void(const std::string& url)> openUrl;
};

class PageWidget : public QWidget {
    Q_OBJECT
public:
    PageWidget(WizardState& state, const PageServices& services, QWidget* parent = nullptr)
        : QWidget(parent),
          state_(state),
          services_(services)
    {
    }

    // Brings every shown value up to date with the state. Called after each change of the
    // wizard's state or the installer's values, batched; cheap when nothing it shows changed.
    virtual void refresh() = 0;

    // Why the page's forward button is disabled, for assistive technology; empty when it is not
    // or when the page has nothing to say.
    virtual QString whyForwardUnavailable() const { return {}; }

protected:
    WizardState& state_;
    const PageServices& services_;
};

}  // namespace kestrune
