/*
 * Ties the sections of a settings document to one root object, whose constructor wires their
 * change signals to its own relay slot. The busy and read flags use the same slot but compare
 * first, so setting the same value twice stays silent. The loaded flag stands apart from the
 * signals: a mutex guards it, and a wait condition lets one thread sleep until another sets it.
 */
#include "Vtl15Cps.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

Vtl15Cps::Vtl15Cps(QObject* parent)
    : Vtl15Ipg(parent)
{
    connect(&m_time, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_memory, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_gps, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_control, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_clampsOrientation, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    for (Vtl15CpsMeasurementPoint& point : m_points)
        connect(&point, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

Vtl15Cps& Vtl15Cps::operator=(const Vtl15Cps& other)
{
    if (this == &other)
        return *this;
    // Sections and points are assigned in place, so references handed out earlier and the
    // constructor's connections stay valid.
    m_time = other.m_time;
    m_memory = other.m_memory;
    m_control = other.m_control;
    for (std::size_t i = 0; i < m_points.size(); ++i)
        m_points[i] = other.m_points[i];
    m_clampsOrientation = other.m_clampsOrientation;
    m_gps = other.m_gps;
    m_current = other.m_current;
    m_gsmStatus = other.m_gsmStatus;
    m_automaticAccessories = other.m_automaticAccessories;
    return *this;
}

void Vtl15Cps::setAutomaticAccessories(
    const Vtl::AutomaticAccessoriesInfoDataContainer& accessories)
{
    m_automaticAccessories = accessories;
    slotDataChanged();
}

const Vtl15CpsMeasurementPoint&
Vtl15Cps::measurementPoint(const Vtl15CmgMeasurementPointNumber& number) const
{
    // The signed index is checked before the cast, where -1 would become a huge position. Indexes
    // 0 to 3 pass; 4 already gets the spare point.
    if (number.index() < 0 || number.index() >= kPointCount) {
        qWarning() << "Invalid measurement point index:" << number.index();
        return m_sparePoint;
    }
    return m_points[std::size_t(number.index())];
}

Vtl15CpsMeasurementPoint& Vtl15Cps::measurementPoint(const Vtl15CmgMeasurementPointNumber& number)
{
    // Casting const away is allowed because this overload runs on a non-const object.
    return const_cast<Vtl15CpsMeasurementPoint&>(
        static_cast<const Vtl15Cps*>(this)->measurementPoint(number));
}

void Vtl15Cps::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    slotDataChanged();
}

void Vtl15Cps::setReadFromAnalyzer(bool read)
{
    if (m_readFromAnalyzer == read)
        return;
    m_readFromAnalyzer = read;
    slotDataChanged();
}

bool Vtl15Cps::isLoaded() const
{
    QMutexLocker locker(&m_loadedMutex);
    return m_loaded;
}

void Vtl15Cps::setLoaded(bool loaded)
{
    QMutexLocker locker(&m_loadedMutex);
    m_loaded = loaded;
    // Waiters resume only once the locker has released the mutex. Clearing the flag wakes them
    // too, but their loop tests it again and goes on waiting.
    m_loadedCondition.wakeAll();
}

bool Vtl15Cps::waitForLoaded(unsigned long timeoutMs) const
{
    // One deadline for the whole wait, so spurious wake-ups cannot extend it.
    const QDeadlineTimer deadline{qint64(timeoutMs)};
    QMutexLocker locker(&m_loadedMutex);
    while (!m_loaded) {
        // The wait gives up the mutex while sleeping, which lets setLoaded in, and holds it again
        // on return. False means the deadline has passed.
        if (!m_loadedCondition.wait(&m_loadedMutex, deadline))
            break;
    }
    return m_loaded;
}

} // namespace Vtl15
