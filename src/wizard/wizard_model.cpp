#include "wizard/wizard_model.h"

namespace kestrune {

namespace {

Installer::Options withEnvironment(Installer::Options options, const Environment& environment)
{
    options.environment = environment;
    return options;
}

}  // namespace

WizardModel::WizardModel(
    MainQueue& queue, SystemServices services, WizardHooks hooks, Installer::Options options)
    : environment_(options.environment ? *options.environment : processEnvironment()),
      installer_(queue, services, withEnvironment(std::move(options), environment_)),
      state_(installer_, queue, std::move(hooks), environment_)
{
}

}  // namespace kestrune
