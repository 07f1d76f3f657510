#include "Vtl15CmsR35Pretrigger.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35Pretrigger::Vtl15CmsR35Pretrigger(quint16 periodBefore, quint16 periodAfter)
    : m_periodBefore(periodBefore)
    , m_periodAfter(periodAfter)
{
}

Vtl15CmsR35Pretrigger::~Vtl15CmsR35Pretrigger() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35Pretrigger& pretrigger)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << pretrigger.periodBefore() << '/' << pretrigger.periodAfter();
    return debug;
}

} // namespace Vtl15
