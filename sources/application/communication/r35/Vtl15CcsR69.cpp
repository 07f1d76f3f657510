#include "Vtl15CcsR69.h"

namespace Vtl15 {

Vtl15CcsR69::Vtl15CcsR69(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15CcsR43(moduleName, processor, parent)
{
}

Vtl15CcsR69::~Vtl15CcsR69() = default;

} // namespace Vtl15
