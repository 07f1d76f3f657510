#include "Vtl15CagTariffsTracker.h"

#include "Vtl15CsxpcTariffs.h"
#include "WorkAhead.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QThread>

#include <memory>
#include <mutex>
#include <optional>

// The built-in tariffs are a resource of this static library; it is registered before first use.
static void registerTariffResources()
{
    Q_INIT_RESOURCE(tariffs);
}

namespace Vtl15 {

namespace {

// Long enough for a loaded machine; a tracker that waits longer decodes the tariffs itself.
constexpr int kPreparedWaitMs = 5000;

void warnUnreadable(Status status)
{
    qWarning() << "default tariffs could not be read:" << Vtl15CagTariffsTracker::resourcePath()
               << "status:" << statusToString(status);
}

// The built-in tariffs decoded ahead on a worker, with the status of the decoding. Their groups
// are handed to the thread that asked for them, where the tracker copies their values and deletes
// them; null when the resource did not open.
struct DecodedTariffs
{
    std::unique_ptr<Vtl15CpcTariffs> tariffs;
    Status status = Status_NotSet;
};

DecodedTariffs decodeTariffs(QThread* target)
{
    DecodedTariffs decoded;
    registerTariffResources();
    QFile file(Vtl15CagTariffsTracker::resourcePath());
    if (!file.open(QIODevice::ReadOnly))
        return decoded;
    const QByteArray text = file.readAll();
    Vtl15IpgThreadHandOver handOver;
    decoded.tariffs = std::make_unique<Vtl15CpcTariffs>();
    decoded.status = Vtl15CsxpcTariffs(decoded.tariffs.get(), nullptr).deserialize(text);
    handOver.moveToThread(target);
    return decoded;
}

WorkAhead<DecodedTariffs>& preparedTariffs()
{
    static WorkAhead<DecodedTariffs> prepared;
    return prepared;
}

} // namespace

void Vtl15CagTariffsTracker::prepare()
{
    QThread* target = QThread::currentThread();
    if (!preparedTariffs().start([target] { return decodeTariffs(target); }))
        qWarning() << "couldn't start decoding the tariffs ahead";
    // A decoding still under way when the program ends is waited for before the statics it
    // reads go.
    static std::once_flag waitedAtTheEnd;
    if (QCoreApplication::instance())
        std::call_once(waitedAtTheEnd,
                       [] { qAddPostRoutine([] { preparedTariffs().abandon(); }); });
}

Vtl15CagTariffsTracker::Vtl15CagTariffsTracker()
{
    bool late = false;
    std::optional<DecodedTariffs> prepared = preparedTariffs().take(kPreparedWaitMs, &late);
    if (late)
        qWarning() << "the tariffs decoded ahead did not come in time; decoding them again";
    if (prepared && prepared->tariffs) {
        // As readTariffs: the tariffs only when the whole document was read.
        m_loadStatus = prepared->status;
        if (prepared->status == Status_Ok)
            m_tariffs = *prepared->tariffs;
        else
            warnUnreadable(prepared->status);
        return;
    }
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
        warnUnreadable(status);
        return status;
    }
    *tariffs = read;
    return Status_Ok;
}

} // namespace Vtl15
