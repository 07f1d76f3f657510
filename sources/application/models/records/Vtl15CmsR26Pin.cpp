#include "Vtl15CmsR26Pin.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR26Pin::~Vtl15CmsR26Pin() = default;

bool Vtl15CmsR26Pin::setCode(qint64 code)
{
    if (code < 0 || code > kMaximumCode) {
        // The value may be a mistyped code: it stays out of the log.
        qWarning() << "bad argument:"
                   << "****"
                   << ">" << kMaximumCode;
        return false;
    }
    m_code = quint16(code);
    return true;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR26Pin& record)
{
    Q_UNUSED(record)
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR26Pin]"
                              << "\n\tcode:"
                              << "****";
    return debug;
}

} // namespace Vtl15
