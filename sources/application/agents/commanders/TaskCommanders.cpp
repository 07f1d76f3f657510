#include "TaskCommanders.h"

#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderImport.h"
#include "Vtl15CagTaskCommanderTransfer.h"

#include <memory>

namespace Vtl15 {

bool installTaskCommanders(Vtl15CagTaskAdmiral* admiral, const Vtl15ImoFactory* operations)
{
    if (!admiral || admiral->hasCommanders())
        return false;
    auto transfer = std::make_unique<Vtl15CagTaskCommanderTransfer>(operations);
    auto import = std::make_unique<Vtl15CagTaskCommanderImport>(operations);
    import->setTaskRecipient(admiral);
    return admiral->installCommanders(std::move(transfer), std::move(import));
}

} // namespace Vtl15
