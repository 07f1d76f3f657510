/*
 * Keeps one program-wide pointer in a function-local static; it is not owned, so replacing it
 * deletes nothing.
 */
#include "ConfigurationFileChoice.h"

namespace Vtl15 {

namespace {

ConfigurationFileChoice*& registered()
{
    static ConfigurationFileChoice* object = nullptr;
    return object;
}

} // namespace

ConfigurationFileChoice* ConfigurationFileChoice::installed()
{
    return registered();
}

void ConfigurationFileChoice::setInstalled(ConfigurationFileChoice* choice)
{
    registered() = choice;
}

} // namespace Vtl15
