/*
 * Keeps a settings document for each of the local, remote and recording sources and builds it on
 * first request. A source number maps to a slot: a filled slot is read through an atomic pointer
 * without locking, an empty one is filled under the build mutex. The measurement-point and norm
 * accessors go through that path, while the norm-file flags live in a set of their own.
 */
#include "Vtl15CagPresenterSettings.h"

#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QThread>

namespace Vtl15 {

namespace {

// Keeps the keys of different sources apart as long as point indexes stay within 0 to 999: source
// 2 with index 3 gives 2003.
constexpr int kSourceStride = 1000;

int flagKey(int source, const Vtl15CmgMeasurementPointNumber& point)
{
    return source * kSourceStride + point.index();
}

} // namespace

Vtl15CagPresenterSettings::Vtl15CagPresenterSettings()
    : m_timeDateTime(this)
{
}

// The analyzer's and the recording's documents go first and the local one last, after the time
// and date group, as their members were destroyed when only the local one was a member.
Vtl15CagPresenterSettings::~Vtl15CagPresenterSettings()
{
    // Runs from the highest slot down; an owner not reset here is released with the members, after
    // this body.
    for (int index = kDeferredCount - 1; index > SettingsSource_Local; --index)
        m_deferredOwners[std::size_t(index)].reset();
}

Vtl15Cps& Vtl15CagPresenterSettings::deferredDocument(int source) const
{
    const std::size_t index = std::size_t(source - SettingsSource_Local);
    // The acquire pairs with the release store below: a thread that sees the pointer also sees the
    // finished document.
    if (Vtl15Cps* document = m_deferred[index].load(std::memory_order_acquire))
        return *document;
    if (!m_buildMutex.tryLock(kBuildWaitMs)) {
        // Not expected: a build takes milliseconds. A detached document keeps the caller safe.
        qWarning() << "settings document build did not end in time";
        // One fallback per thread, kept between timeouts, so the reference remains valid after the
        // return.
        static thread_local Vtl15Cps detached;
        return detached;
    }
    // Checked again under the lock, since another thread may have filled the slot after the first
    // load. Relaxed order is enough, as the mutex already orders this read after the builder's
    // writes.
    Vtl15Cps* document = m_deferred[index].load(std::memory_order_relaxed);
    if (!document) {
        auto* self = const_cast<Vtl15CagPresenterSettings*>(this);
        std::unique_ptr<Vtl15Cps> built;
        if (QThread::currentThread() == thread()) {
            built = std::make_unique<Vtl15Cps>(self);
        } else {
            // Its groups must live where the document's users (and its relays) do.
            Vtl15IpgThreadHandOver handOver;
            // Built without the presenter as argument: Qt allows neither a parent from another
            // thread nor moving an object that has a parent.
            built = std::make_unique<Vtl15Cps>();
            handOver.moveToThread(thread());
        }
        document = built.get();
        m_deferredOwners[index] = std::move(built);
        // Published last, after ownership and thread are settled; an earlier store would let the
        // lock-free path hand out an unfinished document.
        m_deferred[index].store(document, std::memory_order_release);
    }
    m_buildMutex.unlock();
    return *document;
}

Vtl15Cps& Vtl15CagPresenterSettings::document(int source)
{
    switch (source) {
    case SettingsSource_Local:
    case SettingsSource_Remote:
    case SettingsSource_Recording: return deferredDocument(source);
    default:
        // An unknown source is logged and then reads and changes the local document.
        qWarning() << "value not handled in switch:" << source;
        return deferredDocument(SettingsSource_Local);
    }
}

const Vtl15Cps& Vtl15CagPresenterSettings::document(int source) const
{
    // Delegates so that the choice by source exists only once; even a const caller can thereby
    // trigger a build.
    return const_cast<Vtl15CagPresenterSettings*>(this)->document(source);
}

Vtl15Cps& Vtl15CagPresenterSettings::settings(int source)
{
    return document(source);
}

Vtl15CpsMeasurementPoint& Vtl15CagPresenterSettings::recordingMeasurementPoint()
{
    // A default-constructed number selects the point, independent of which one is current.
    return document(SettingsSource_Recording).measurementPoint(Vtl15CmgMeasurementPointNumber());
}

QString Vtl15CagPresenterSettings::normName(int source,
                                            const Vtl15CmgMeasurementPointNumber& point) const
{
    return document(source).measurementPoint(point).general().normName();
}

void Vtl15CagPresenterSettings::setNormName(int source, const Vtl15CmgMeasurementPointNumber& point,
                                            const QString& name)
{
    document(source).measurementPoint(point).general().setNormName(name);
}

bool Vtl15CagPresenterSettings::isEn50160Enabled(int source,
                                                 const Vtl15CmgMeasurementPointNumber& point) const
{
    return document(source).measurementPoint(point).general().isEn50160();
}

bool Vtl15CagPresenterSettings::normFileFlag(int source,
                                             const Vtl15CmgMeasurementPointNumber& point) const
{
    // A key that was never set reads as false. The source is used as given, so an unknown one has
    // flags of its own instead of falling back to the local ones.
    return m_missingNormFiles.contains(flagKey(source, point));
}

void Vtl15CagPresenterSettings::setNormFileFlag(int source,
                                                const Vtl15CmgMeasurementPointNumber& point,
                                                bool value)
{
    // Presence in the set is the flag, so setting or clearing it twice changes nothing more.
    if (value)
        m_missingNormFiles.insert(flagKey(source, point));
    else
        m_missingNormFiles.remove(flagKey(source, point));
}

} // namespace Vtl15
