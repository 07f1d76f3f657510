#include "Vtl15IpsModelList.h"

#include <atomic>

namespace Vtl15 {

namespace {

std::atomic<const Vtl15IpsModelList*>& registered()
{
    static std::atomic<const Vtl15IpsModelList*> list{nullptr};
    return list;
}

} // namespace

const Vtl15IpsModelList* Vtl15IpsModelList::installed()
{
    return registered().load();
}

void Vtl15IpsModelList::setInstalled(const Vtl15IpsModelList* list)
{
    registered().store(list);
}

} // namespace Vtl15
