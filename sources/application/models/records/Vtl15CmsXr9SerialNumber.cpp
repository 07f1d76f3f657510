#include "Vtl15CmsXr9SerialNumber.h"

#include <QtCore/QDebug>

namespace Vtl15 {

void Vtl15CmsXr9SerialNumber::setNumber(const QByteArray& number)
{
    if (number.size() != kBytes) {
        qWarning() << "Invalid size."
                   << "e:" << kBytes << "a:" << number.size();
        return;
    }
    m_number = number;
}

} // namespace Vtl15
