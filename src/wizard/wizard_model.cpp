/*
 * Settles one environment, then builds the installer and the wizard's state from it, in that
 * order.
 */
#include "wizard/wizard_model.h"

namespace kestrune {

namespace {

Installer::Options withEnvironment(Installer::Options options, const Environment& environment, bool preview)
{
    options.environment = environment;
    // The caller's own value is lost: KSTI_PAGE being set decides, even to a name no page has.
    options.preview = preview;
    return options;
}

}  // namespace

// Members initialise in the header's order, which must stay: environment_ is copied before options
// is moved from. `remove` overrides the page KSTI_PAGE names, but not the installer's preview.
WizardModel::WizardModel(MainQueue& queue, SystemServices services, WizardHooks hooks, Locations locations,
    Installer::Options options, bool remove)
    : environment_(options.environment ? *options.environment : processEnvironment()),
      kstiPage_(kstiPageIn(environment_)),
      installer_(queue, services, std::move(locations),
          withEnvironment(std::move(options), environment_, kstiPage_.has_value())),
      state_(installer_, queue, std::move(hooks),
          remove ? FirstPage {firstPageWith(&PageDescriptor::besideTheWalk).id, false}
                 : firstPageFor(kstiPage_))
{
}

}  // namespace kestrune
