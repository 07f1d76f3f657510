#include "Vtl15CagTariffsTracker.h"

#include "Vtl15CsxpcTariffs.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>

// The built-in tariffs are a resource of this static library; it is registered before first use.
static void registerTariffResources()
{
    Q_INIT_RESOURCE(tariffs);
}

namespace Vtl15 {

Vtl15CagTariffsTracker::Vtl15CagTariffsTracker()
{
    registerTariffResources();
    QFile file(resourcePath());
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadStatus = Status_ReadError;
        qWarning() << "default tariffs could not be read:" << resourcePath()
                   << "status:" << statusToString(m_loadStatus);
        return;
    }
    m_loadStatus = readTariffs(file.readAll(), &m_tariffs);
}

QString Vtl15CagTariffsTracker::resourcePath()
{
    return QStringLiteral(":/settings/tariffs.xml");
}

Status Vtl15CagTariffsTracker::readTariffs(const QByteArray& text, Vtl15CpcTariffs* tariffs)
{
    Vtl15CpcTariffs read;
    const Status status = Vtl15CsxpcTariffs(&read, nullptr).deserialize(text);
    if (status != Status_Ok) {
        qWarning() << "default tariffs could not be read:" << resourcePath()
                   << "status:" << statusToString(status);
        return status;
    }
    *tariffs = read;
    return Status_Ok;
}

} // namespace Vtl15
