#include "Vtl15IagTaskCommander.h"

namespace Vtl15 {

Vtl15IagTaskCommander::Vtl15IagTaskCommander(const QString& name)
    : QThread(nullptr)
    , m_commanderName(name)
{
}

} // namespace Vtl15
