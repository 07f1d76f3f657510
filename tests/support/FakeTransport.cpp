/*
 * Simulates a transport whose searches and openings follow what the test set beforehand.
 * deviceList() and openDevice() copy the settings under the mutex and work on the copies, so
 * signals, hooks and waits run unlocked and the setters stay usable meanwhile. Telegrams are not
 * supported.
 */
#include "FakeTransport.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QThread>

using namespace Vtl15;

namespace VtlTest {

namespace {

constexpr int kPollMs = 5;

} // namespace

FakeTransport::FakeTransport(const QString& name, Vtl15Imd::Medium medium)
    : Vtl15Ict(name)
    , m_capabilities(medium)
{
}

FakeTransport::~FakeTransport()
{
    m_released.release(1000);
}

Status FakeTransport::processTelegram(Vtl15Itg*, bool)
{
    return Status_NotSupported;
}

bool FakeTransport::accepts(const Vtl15Imd& descriptor) const
{
    QMutexLocker locker(&m_mutex);
    // Either match is enough: a descriptor equal to an added analyzer, or a serial passed to
    // acceptSerial(), which need not belong to an added analyzer.
    return m_analyzers.contains(descriptor) || m_acceptedSerials.contains(descriptor.serial());
}

Vtl15IctTaskSpooler* FakeTransport::taskSpooler() const
{
    return m_hasSpooler ? &m_spooler : nullptr;
}

void FakeTransport::setProgressSteps(const QList<float>& steps)
{
    QMutexLocker locker(&m_mutex);
    m_steps = steps;
}

void FakeTransport::addAnalyzer(const Vtl15Imd& analyzer)
{
    QMutexLocker locker(&m_mutex);
    m_analyzers.append(analyzer);
}

void FakeTransport::clearAnalyzers()
{
    QMutexLocker locker(&m_mutex);
    m_analyzers.clear();
}

void FakeTransport::setRefusals(const QList<ScanRefusal>& refusals)
{
    QMutexLocker locker(&m_mutex);
    m_refusals = refusals;
}

void FakeTransport::acceptSerial(const QString& serial)
{
    QMutexLocker locker(&m_mutex);
    m_acceptedSerials.append(serial);
}

void FakeTransport::setHoldSearch(bool hold, bool ignoreTerminate)
{
    QMutexLocker locker(&m_mutex);
    m_holdSearch = hold;
    m_ignoreTerminate = ignoreTerminate;
}

std::vector<std::unique_ptr<Vtl15Imd>> FakeTransport::deviceList()
{
    ++m_searches;
    QList<float> steps;
    QList<Vtl15Imd> analyzers;
    QList<ScanRefusal> refusals;
    bool hold = false;
    bool ignoreTerminate = false;
    {
        // Taking all five values under one lock gives the search a consistent picture; a later
        // change shows only in the next search.
        QMutexLocker locker(&m_mutex);
        steps = m_steps;
        analyzers = m_analyzers;
        refusals = m_refusals;
        hold = m_holdSearch;
        ignoreTerminate = m_ignoreTerminate;
    }
    std::vector<std::unique_ptr<Vtl15Imd>> found;
    for (const Vtl15Imd& analyzer : analyzers) {
        found.push_back(std::make_unique<Vtl15Imd>(analyzer));
        emit signalFound(analyzer, this);
    }
    for (const ScanRefusal& refusal : qAsConst(refusals))
        emit signalRefused(refusal, this);
    // Reached after the analyzers and refusals were announced, so a test can see those signals
    // while the search is still held. With ignoreTerminate it waits for a permit on m_released
    // whatever isTerminated() says; otherwise it checks every 5 ms and goes on once terminated.
    if (hold) {
        if (ignoreTerminate)
            m_released.acquire();
        while (!ignoreTerminate && !isTerminated())
            QThread::msleep(kPollMs);
    }
    // Progress follows the hold, even one ended by termination, so none is reported while the
    // search is held.
    for (float step : steps)
        emit signalScanningProgress(step, this);
    return found;
}

void FakeTransport::setOpenHook(std::function<void()> hook)
{
    QMutexLocker locker(&m_mutex);
    m_openHook = std::move(hook);
}

void FakeTransport::setOpenedDescriptor(const Vtl15Imd& descriptor)
{
    QMutexLocker locker(&m_mutex);
    m_opened = descriptor;
}

Status FakeTransport::openDevice(Vtl15Imd& descriptor, const QVariant&)
{
    ++m_opens;
    std::function<void()> hook;
    Vtl15Imd opened;
    {
        QMutexLocker locker(&m_mutex);
        hook = m_openHook;
        opened = m_opened;
    }
    if (hook)
        hook();
    emit signalEstablishmentProgress(this, 0.5f);
    // Read after the hook, so a status changed by the hook holds for this opening, whereas a
    // descriptor set there serves only the next one.
    const Status status = Status(m_openStatus.load());
    // The caller's descriptor is replaced only on success and when the prepared one has a name;
    // otherwise it stays as passed in.
    if (status == Status_Ok && !opened.name().isNull())
        descriptor = opened;
    return status;
}

Status FakeTransport::closeDevice(bool abort)
{
    ++m_closes;
    m_lastCloseLost.store(abort);
    return Status_Ok;
}

} // namespace VtlTest
