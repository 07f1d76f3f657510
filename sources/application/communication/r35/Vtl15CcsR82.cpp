#include "Vtl15CcsR82.h"

namespace Vtl15 {

Vtl15CcsR82::Vtl15CcsR82(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15CcsR69(moduleName, processor, parent)
{
}

Vtl15CcsR82::~Vtl15CcsR82() = default;

} // namespace Vtl15
