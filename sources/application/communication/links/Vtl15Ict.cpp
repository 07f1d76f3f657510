/*
 * Wraps the search, open and close of a transport in one pattern: a Guard marks it busy, the
 * derived class does the work through deviceList, openDevice or closeDevice, and an exception
 * becomes a warning plus an empty list or Status_OperationError. Busy depth and termination flag
 * change together under m_flagMutex, while isTerminated reads the atomic without the lock, so
 * running work can poll it cheaply.
 */
#include "Vtl15Ict.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

// Marks the transport busy for one guarded operation and clears the termination request before
// and after it, also when the operation leaves early.
class Vtl15Ict::Guard
{
public:
    explicit Guard(Vtl15Ict& transport)
        : m_transport(transport)
    {
        QMutexLocker locker(&m_transport.m_flagMutex);
        // A count rather than a flag: a guarded operation called inside another takes it 1, 2, 1,
        // 0, so the transport stays busy until the outer one ends.
        ++m_transport.m_busyDepth;
        m_transport.m_terminated.store(false);
    }
    ~Guard()
    {
        // One lock covers both changes, so no setTerminated can slip in between and leave a true
        // behind on an idle transport.
        QMutexLocker locker(&m_transport.m_flagMutex);
        m_transport.m_terminated.store(false);
        --m_transport.m_busyDepth;
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    Vtl15Ict& m_transport;
};

Vtl15Ict::Vtl15Ict(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
{
    // Once for all transports: each registration by name normalises the name again.
    static const bool registered = [] {
        qRegisterMetaType<Vtl15::Vtl15Imd>("Vtl15::Vtl15Imd");
        qRegisterMetaType<Vtl15::ScanRefusal>("Vtl15::ScanRefusal");
        qRegisterMetaType<Vtl15::Vtl15Ict*>("Vtl15::Vtl15Ict*");
        qRegisterMetaType<const Vtl15::Vtl15Ict*>("const Vtl15::Vtl15Ict*");
        return true;
    }();
    Q_UNUSED(registered)
}

void Vtl15Ict::requestTerminate()
{
    setTerminated(true);
}

bool Vtl15Ict::closeIfLost()
{
    return false;
}

Vtl15Icp* Vtl15Ict::uploadHandler() const
{
    return nullptr;
}

bool Vtl15Ict::isBusy() const
{
    QMutexLocker locker(&m_flagMutex);
    return m_busyDepth > 0;
}

bool Vtl15Ict::setTerminated(bool terminated)
{
    QMutexLocker locker(&m_flagMutex);
    if (m_busyDepth == 0)
        return false;
    m_terminated.store(terminated);
    return terminated;
}

std::vector<std::unique_ptr<Vtl15Imd>> Vtl15Ict::analyzers()
{
    const Guard guard(*this);
    try {
        return deviceList();
    } catch (...) {
        // Caught here because a device store calls this from its thread's run, where an escaping
        // exception would end the program.
        qWarning() << "unable to search for analyzers - exception in transport" << m_name;
    }
    return {};
}

Status Vtl15Ict::open(Vtl15Imd& descriptor, const QVariant& options)
{
    const Guard guard(*this);
    try {
        return openDevice(descriptor, options);
    } catch (...) {
        qWarning() << "unable to open link - exception in transport" << m_name;
    }
    return Status_OperationError;
}

Status Vtl15Ict::close(bool abort)
{
    const Guard guard(*this);
    try {
        return closeDevice(abort);
    } catch (...) {
        qWarning() << "unable to close link - exception in transport" << m_name;
    }
    return Status_OperationError;
}

} // namespace Vtl15
