/*
 * Keeps the one registered services pointer in a function-local static, so that it starts as null
 * whenever first asked for; setInstalled replaces it without deleting the old object.
 */
#include "ConfigurationWizardServices.h"

namespace Vtl {
namespace wizards {

namespace {

ConfigurationWizardServices*& registered()
{
    static ConfigurationWizardServices* object = nullptr;
    return object;
}

} // namespace

ConfigurationWizardServices* ConfigurationWizardServices::installed()
{
    return registered();
}

void ConfigurationWizardServices::setInstalled(ConfigurationWizardServices* services)
{
    registered() = services;
}

} // namespace wizards
} // namespace Vtl
