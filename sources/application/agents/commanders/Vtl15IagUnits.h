#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgAnalyzerUnitList.h"
#include "Vtl15Imd.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QReadWriteLock>

namespace Vtl15 {

// The state of the transfer side that outlives a task: the analyzers found by the last scan, the
// present (connected) analyzer unit and the unit a reconnection opens.
//
// Threads: the object lives in the GUI thread. The present and the reconnect unit are written by
// the transfer commander's thread and read everywhere, so they are kept under a mutex and handed
// out as copies; the found list is guarded by the read-write lock and its own mutex.
class Vtl15IagUnits : public QObject
{
    Q_OBJECT

public:
    Vtl15IagUnits();
    ~Vtl15IagUnits() override = default;

    // Connects the units to the signals of the transfer side.
    virtual void attach() = 0;

    // The list of the last scan; the reference stays usable, the list locks itself.
    Vtl15CmgAnalyzerUnitList& foundAnalyzers();

    Vtl15CmgAnalyzerUnit presentUnit() const;
    // Stores the unit; signalUnitPresentChanged only when it differs from the present one
    // (descriptor equality and access code).
    void setPresentUnit(const Vtl15CmgAnalyzerUnit& unit);
    // The present unit is authorised: its descriptor passes the base check and it has a code.
    bool hasPresentUnit() const;

    Vtl15CmgAnalyzerUnit reconnectUnit() const;
    void setReconnectUnit(const Vtl15CmgAnalyzerUnit& unit);

signals:
    void signalAnalyzerListChanged();
    void signalUnitPresentChanged();

public slots:
    void slotAnalyzerFound(const Vtl15::Vtl15Imd descriptor);
    void slotScanBegin();

private:
    QReadWriteLock m_lock;
    Vtl15CmgAnalyzerUnitList m_foundAnalyzers;
    mutable QMutex m_unitsMutex;
    Vtl15CmgAnalyzerUnit m_presentUnit;
    Vtl15CmgAnalyzerUnit m_reconnectUnit;
};

} // namespace Vtl15
