/*
 * Shares one document source across the program through an atomic pointer, which starts null;
 * replacing it leaves the earlier object to its owner.
 */
#include "Vtl15IasSettingsDocuments.h"

#include <atomic>

namespace Vtl15 {

namespace {

std::atomic<Vtl15IasSettingsDocuments*>& registered()
{
    static std::atomic<Vtl15IasSettingsDocuments*> object{nullptr};
    return object;
}

} // namespace

Vtl15IasSettingsDocuments* Vtl15IasSettingsDocuments::installed()
{
    return registered().load();
}

void Vtl15IasSettingsDocuments::setInstalled(Vtl15IasSettingsDocuments* object)
{
    registered().store(object);
}

} // namespace Vtl15
