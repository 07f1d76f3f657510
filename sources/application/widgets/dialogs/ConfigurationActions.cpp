#include "ConfigurationActions.h"

namespace Vtl {

namespace {

ConfigurationActions*& registered()
{
    static ConfigurationActions* object = nullptr;
    return object;
}

} // namespace

ConfigurationActions* ConfigurationActions::installed()
{
    return registered();
}

void ConfigurationActions::setInstalled(ConfigurationActions* actions)
{
    registered() = actions;
}

} // namespace Vtl
