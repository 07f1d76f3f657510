#include "Vtl15CmsXr9Pin.h"

#include <QtCore/QDebug>

namespace Vtl15 {

void Vtl15CmsXr9Pin::setPin(quint32 pin)
{
    // The refused value is an access code: it is not written to the log.
    if (pin > kMaximum) {
        qWarning() << "value out of range"
                   << "e: <=" << kMaximum;
        return;
    }
    m_pin = quint16(pin);
}

} // namespace Vtl15
