/*
 * Holds the one registered source as a plain pointer: setInstalled() replaces it without taking
 * ownership, and null withdraws it.
 */
#include "EditedConfigurationSource.h"

namespace Vtl15 {

namespace {

EditedConfigurationSource*& registered()
{
    static EditedConfigurationSource* object = nullptr;
    return object;
}

} // namespace

EditedConfigurationSource* EditedConfigurationSource::installed()
{
    return registered();
}

void EditedConfigurationSource::setInstalled(EditedConfigurationSource* source)
{
    registered() = source;
}

} // namespace Vtl15
