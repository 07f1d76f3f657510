/*
 * Keeps the scan results and the present and reconnect units, and announces changes by signals. A
 * scan start empties the list and each reported analyzer is appended to it, while the two units
 * are exchanged as copies under one mutex. Signals go out after the locks are released, so a
 * directly connected slot can call back into this object without deadlocking.
 */
#include "Vtl15IagUnits.h"

#include "CommandersLogging.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

Vtl15IagUnits::Vtl15IagUnits()
    : QObject(nullptr)
{
    // Queued connections can carry the descriptor only once its type is registered.
    qRegisterMetaType<Vtl15::Vtl15Imd>("Vtl15::Vtl15Imd");
}

Vtl15CmgAnalyzerUnitList& Vtl15IagUnits::foundAnalyzers()
{
    QReadLocker locker(&m_lock);
    return m_foundAnalyzers;
}

Vtl15CmgAnalyzerUnit Vtl15IagUnits::presentUnit() const
{
    QMutexLocker locker(&m_unitsMutex);
    return m_presentUnit;
}

void Vtl15IagUnits::setPresentUnit(const Vtl15CmgAnalyzerUnit& unit)
{
    bool changed = false;
    {
        QMutexLocker locker(&m_unitsMutex);
        // Comparing and storing under the same lock ties the flag to the value that was really
        // replaced.
        changed = !(m_presentUnit == unit);
        m_presentUnit = unit;
    }
    if (changed)
        emit signalUnitPresentChanged();
}

bool Vtl15IagUnits::hasPresentUnit() const
{
    return presentUnit().isValid();
}

Vtl15CmgAnalyzerUnit Vtl15IagUnits::reconnectUnit() const
{
    QMutexLocker locker(&m_unitsMutex);
    return m_reconnectUnit;
}

void Vtl15IagUnits::setReconnectUnit(const Vtl15CmgAnalyzerUnit& unit)
{
    QMutexLocker locker(&m_unitsMutex);
    m_reconnectUnit = unit;
}

void Vtl15IagUnits::slotScanBegin()
{
    {
        QWriteLocker locker(&m_lock);
        m_foundAnalyzers.clear();
    }
    emit signalAnalyzerListChanged();
}

void Vtl15IagUnits::slotAnalyzerFound(const Vtl15::Vtl15Imd descriptor)
{
    {
        QWriteLocker locker(&m_lock);
        if (m_foundAnalyzers.append(descriptor) == Status_Ok) {
            qCDebug(lcAgentsCommanders).noquote()
                << "<Vtl15IagUnits> analyzer found:" << descriptor.toString();
        }
    }
    emit signalAnalyzerListChanged();
}

} // namespace Vtl15
