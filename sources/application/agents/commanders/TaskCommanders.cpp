#include "TaskCommanders.h"

#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderImport.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CmoFactory.h"

#include <memory>

namespace Vtl15 {

bool installTaskCommanders(Vtl15CagTaskAdmiral* admiral, const Vtl15ImoFactory* operations)
{
    if (!admiral || admiral->hasCommanders())
        return false;
    if (!operations) {
        // The start-up path: the operation classes build the batches and connection operations,
        // unless the standard factory was set before.
        static const Vtl15CmoFactory kOperations;
        if (!Vtl15ImoFactory::standard())
            Vtl15ImoFactory::setStandard(&kOperations);
        operations = Vtl15ImoFactory::standard();
    }
    auto transfer = std::make_unique<Vtl15CagTaskCommanderTransfer>(operations);
    auto import = std::make_unique<Vtl15CagTaskCommanderImport>(operations);
    import->setTaskRecipient(admiral);
    return admiral->installCommanders(std::move(transfer), std::move(import));
}

} // namespace Vtl15
