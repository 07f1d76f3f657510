/*
 * Sets up the simulator link with its own telegram checker and spooler, and offers no upload
 * handler.
 */
#include "Vtl15CctR18pTcpSocketLocalhost.h"

#include "Vtl15CtoR18pSimulatorTelegramChecker.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CctR18pTcpSocketLocalhost::Vtl15CctR18pTcpSocketLocalhost(const QString& moduleName,
                                                               QObject* parent)
    : Vtl15IctR35TcpSocketLocalhost(moduleName, parent)
    , m_spooler(this)
{
    // The checker moves into the base link, which is already constructed at this point.
    setTelegramChecker(std::make_unique<Vtl15CtoR18pSimulatorTelegramChecker>());
}

Vtl15CctR18pTcpSocketLocalhost::~Vtl15CctR18pTcpSocketLocalhost() = default;

Vtl15Icp* Vtl15CctR18pTcpSocketLocalhost::uploadHandler() const
{
    qWarning() << "Can't upload firmware to simulator";
    // A caller has to test for null before using the result; every call logs the warning again.
    return nullptr;
}

} // namespace Vtl15
