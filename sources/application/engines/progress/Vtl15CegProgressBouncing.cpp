#include "Vtl15CegProgressBouncing.h"

namespace Vtl15 {

Vtl15CegProgressBouncing::Vtl15CegProgressBouncing(ProgressType type, uint priority, uint maximum)
    : Vtl15IegProgress(type, priority)
{
    m_maximum = maximum;
    // A display maximum of 0 is what makes the displays bounce.
    m_displayMaximum = 0;
    m_value = 0;
    emit signalRegister(this);
}

Vtl15CegProgressBouncing::~Vtl15CegProgressBouncing()
{
    emit signalUnregister(this);
}

void Vtl15CegProgressBouncing::finish()
{
    m_value = m_maximum.load();
    emit signalUpdate(this);
}

} // namespace Vtl15
