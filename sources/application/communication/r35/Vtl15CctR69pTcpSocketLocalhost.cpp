#include "Vtl15CctR69pTcpSocketLocalhost.h"

#include "Vtl15CtoR69pSimulatorTelegramChecker.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CctR69pTcpSocketLocalhost::Vtl15CctR69pTcpSocketLocalhost(const QString& moduleName,
                                                               QObject* parent)
    : Vtl15IctR35TcpSocketLocalhost(moduleName, parent)
    , m_spooler(this)
{
    setTelegramChecker(std::make_unique<Vtl15CtoR69pSimulatorTelegramChecker>());
}

Vtl15CctR69pTcpSocketLocalhost::~Vtl15CctR69pTcpSocketLocalhost() = default;

Vtl15Icp* Vtl15CctR69pTcpSocketLocalhost::uploadHandler() const
{
    qWarning() << "Can't upload firmware to simulator";
    return nullptr;
}

} // namespace Vtl15
