#include "Vtl15CagTariffsTracker.h"

#include "Vtl15CsxpcTariffs.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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

// The built-in tariffs decoded ahead on a worker. Their groups are handed to the thread that
// asked for them, where the tracker copies their values and deletes them.
class PreparedTariffs
{
public:
    static PreparedTariffs& instance()
    {
        static PreparedTariffs prepared;
        return prepared;
    }

    ~PreparedTariffs()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    void start(QThread* target)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_started)
            return;
        try {
            m_thread = std::thread([this, target] { run(target); });
            m_started = true;
        } catch (...) {
            qWarning() << "couldn't start decoding the tariffs ahead";
        }
    }

    // The decoded tariffs and their status; null when there are none to take (never prepared,
    // already taken, not in time, or the resource did not open).
    std::unique_ptr<Vtl15CpcTariffs> take(Status& status)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_started || m_taken)
            return nullptr;
        m_taken = true;
        if (!m_ready.wait_for(lock, std::chrono::milliseconds(kPreparedWaitMs),
                              [this] { return m_done; })) {
            qWarning() << "the tariffs decoded ahead did not come in time; decoding them again";
            return nullptr;
        }
        status = m_status;
        std::unique_ptr<Vtl15CpcTariffs> tariffs = std::move(m_tariffs);
        lock.unlock();
        m_thread.join(); // it has only to return
        return tariffs;
    }

private:
    PreparedTariffs() = default;

    void run(QThread* target)
    {
        std::unique_ptr<Vtl15CpcTariffs> tariffs;
        Status status = Status_NotSet;
        try {
            registerTariffResources();
            QFile file(Vtl15CagTariffsTracker::resourcePath());
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray text = file.readAll();
                Vtl15IpgThreadHandOver handOver;
                tariffs = std::make_unique<Vtl15CpcTariffs>();
                status = Vtl15CsxpcTariffs(tariffs.get(), nullptr).deserialize(text);
                handOver.moveToThread(target);
            }
        } catch (...) {
            tariffs.reset();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tariffs = std::move(tariffs);
        m_status = status;
        m_done = true;
        m_ready.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    bool m_started = false; // all guarded by m_mutex
    bool m_taken = false;
    bool m_done = false;
    Status m_status = Status_NotSet;
    std::unique_ptr<Vtl15CpcTariffs> m_tariffs;
    std::thread m_thread;
};

} // namespace

void Vtl15CagTariffsTracker::prepare()
{
    PreparedTariffs::instance().start(QThread::currentThread());
}

Vtl15CagTariffsTracker::Vtl15CagTariffsTracker()
{
    Status prepared = Status_NotSet;
    if (const std::unique_ptr<Vtl15CpcTariffs> tariffs =
            PreparedTariffs::instance().take(prepared)) {
        // As readTariffs: the tariffs only when the whole document was read.
        m_loadStatus = prepared;
        if (prepared == Status_Ok)
            m_tariffs = *tariffs;
        else
            warnUnreadable(prepared);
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
