/*
 * Plays a spooler from a script: setters store the answers, and process() notes the kind, runs the
 * hook and then writes the scripted outcome into the operation. One mutex guards the script and
 * the list of processed kinds, because setters and process() may run on different threads. A kind
 * without a scripted status succeeds.
 */
#include "FakeSpooler.h"

#include "FakeOperationFactory.h"

#include "Vtl15ImotBatch.h"

#include <QtCore/QMutexLocker>

using namespace Vtl15;

namespace VtlTest {

FakeSpooler::FakeSpooler()
    : m_supported{Vtl15Imo::Operation_Measurements, Vtl15Imo::Operation_Timeplot,
                  Vtl15Imo::Operation_SettingsRead, Vtl15Imo::Operation_FileRead,
                  Vtl15Imo::Operation_GsmApnConfigRead}
{
}

QSet<Vtl15Imo::Operation> FakeSpooler::supportedOperations() const
{
    QMutexLocker locker(&m_mutex);
    return m_supported;
}

void FakeSpooler::setSupported(const QSet<Vtl15Imo::Operation>& supported)
{
    QMutexLocker locker(&m_mutex);
    m_supported = supported;
}

void FakeSpooler::setStatus(Vtl15Imo::Operation kind, Status status)
{
    QMutexLocker locker(&m_mutex);
    m_statuses.insert(kind, status);
}

void FakeSpooler::setHasSettingsController(bool has)
{
    QMutexLocker locker(&m_mutex);
    m_hasSettings = has;
}

void FakeSpooler::setBatchScript(int processed, bool postponeRest)
{
    QMutexLocker locker(&m_mutex);
    m_batchProcessed = processed;
    m_postponeRest = postponeRest;
}

void FakeSpooler::setGsmAccess(const QString& address, quint16 port)
{
    QMutexLocker locker(&m_mutex);
    m_gsmAddress = address;
    m_gsmPort = port;
}

void FakeSpooler::setHook(std::function<void(Vtl15Imo&)> hook)
{
    QMutexLocker locker(&m_mutex);
    m_hook = std::move(hook);
}

QList<Vtl15Imo::Operation> FakeSpooler::processed() const
{
    QMutexLocker locker(&m_mutex);
    return m_processed;
}

Vtl15IcsUsage* FakeSpooler::settingsController() const
{
    QMutexLocker locker(&m_mutex);
    return m_hasSettings ? &m_settings : nullptr;
}

Status FakeSpooler::statusOf(Vtl15Imo::Operation kind) const
{
    // Takes no lock itself: process() calls this with m_mutex held, and a QMutex is not recursive
    // by default, so locking here would deadlock.
    return m_statuses.value(kind, Status_Ok);
}

Status FakeSpooler::process(Vtl15Imo& operation)
{
    std::function<void(Vtl15Imo&)> hook;
    {
        QMutexLocker locker(&m_mutex);
        m_processed.append(operation.type());
        // The hook is copied out and run unlocked, so it may call the locking setters and
        // processed(). A status it sets counts for this same operation, since statuses are read
        // only after the second lock.
        hook = m_hook;
    }
    if (hook)
        hook(operation);
    QMutexLocker locker(&m_mutex);
    if (auto* batch = dynamic_cast<Vtl15ImotBatch*>(&operation)) {
        const QList<Vtl15Imo*> members = batch->operations();
        // A negative count means the whole batch. With a script of 2 and true, a batch of five has
        // members 0 and 1 processed and 2 to 4 postponed.
        const int processed = m_batchProcessed < 0 ? members.size() : m_batchProcessed;
        for (int i = 0; i < members.size(); ++i) {
            if (i < processed) {
                members.at(i)->setStatus(statusOf(members.at(i)->type()));
                batch->setProcessed(members.at(i), true);
            } else {
                batch->setProcessed(members.at(i), false);
                batch->setPostponed(members.at(i), m_postponeRest);
            }
        }
        // The batch itself succeeds even when members carry failing statuses or were left
        // unprocessed.
        operation.setStatus(Status_Ok);
        return Status_Ok;
    }
    if (auto* read = dynamic_cast<FakeOperationFactory::GsmApnRead*>(&operation)) {
        read->address = m_gsmAddress;
        read->port = m_gsmPort;
    }
    const Status status = statusOf(operation.type());
    operation.setStatus(status);
    return status;
}

} // namespace VtlTest
