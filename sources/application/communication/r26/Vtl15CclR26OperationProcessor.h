#pragma once

#include "Vtl15CclR26DataCluster.h"
#include "Vtl15Imo.h"
#include "Vtl15Status.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>

#include <functional>

namespace Vtl15 {

class Vtl15IetR26Processor;
class Vtl15ItgR26;

// Turns one live operation of an R26 analyzer into its telegrams ("Oo", "Od", "Ob", "OS", "OV"),
// one exchange after another, and writes the answers into a data cluster. A plain object of the
// live handler; process runs on the transfer commander's thread, resetLiveMode may come from any
// thread (only the reset mark is shared, under the mutex).
class Vtl15CclR26OperationProcessor
{
public:
    using Method = Status (Vtl15CclR26OperationProcessor::*)(Vtl15Imo&, Vtl15CclR26DataCluster&);
    // Whether a live operation may run: the standard check wants a valid present unit with an
    // access code.
    using ConnectionCheck = std::function<bool()>;
    // The module name of the present unit, whose validator converts the analyzer's meter name.
    using ModuleSource = std::function<QString()>;

    // Harmonic quantities per preset: 0 the voltage, current and voltage-angle harmonics
    // (quantities 1, 2, 16), 1 the angle and power harmonics (16, 32, 64).
    static constexpr int kVoltageCurrentQuantities = 0x13;
    static constexpr int kPowerQuantities = 0x70;
    static constexpr quint8 kWaveformPeriods = 2;
    // Measured mains frequencies from this value on get the 60 Hz time base.
    static constexpr float kSixtyHertzFromHz = 55.0f;

    // processor: the exchange, not owned; null takes the standard one.
    explicit Vtl15CclR26OperationProcessor(Vtl15IetR26Processor* processor = nullptr);
    virtual ~Vtl15CclR26OperationProcessor();

    // Runs the operation on the cluster; every failure resets the cluster. tookReset, when
    // given, tells whether a pending reset of resetLiveMode was used up by this run.
    Status process(Vtl15Imo& operation, Vtl15CclR26DataCluster& cluster, bool* tookReset = nullptr);
    // The cluster is reset before the next operation (or after the running one).
    void resetLiveMode();
    // Resets the cluster when a reset is pending and clears the mark; true when it did.
    bool applyPendingReset(Vtl15CclR26DataCluster& cluster);
    bool isResetPending();

    void setConnectionCheck(ConnectionCheck check) { m_connected = std::move(check); }
    void setModuleSource(ModuleSource source) { m_module = std::move(source); }

    Status processWaveforms(Vtl15Imo& operation, Vtl15CclR26DataCluster& cluster);
    Status processTimeplot(Vtl15Imo& operation, Vtl15CclR26DataCluster& cluster);
    Status processMeasurements(Vtl15Imo& operation, Vtl15CclR26DataCluster& cluster);
    Status processPhasor(Vtl15Imo& operation, Vtl15CclR26DataCluster& cluster);
    Status processHarmonics(Vtl15Imo& operation, Vtl15CclR26DataCluster& cluster);
    Status processAnalyzerStatus(Vtl15Imo& operation, Vtl15CclR26DataCluster& cluster);

    // The single wires of the mask, in the order L1, L2, L3, N.
    static QList<Wire> wiresOf(int wires);
    // The kinds of the method table.
    static QList<Vtl15Imo::Operation> operations();
    // The oscillogram frequency selector for a measured mains frequency; fallback for a value
    // that is no frequency.
    static quint8 frequencySelector(float frequencyHz, quint8 fallback);

private:
    Status sendTelegram(Vtl15ItgR26& telegram);
    // Frame 0 with the wires, then the cluster's updatePhase; the measured frequency sets the
    // oscillogram's time base.
    Status livePhase(int wires, Vtl15CclR26DataCluster& cluster);

    Vtl15IetR26Processor* m_processor = nullptr;
    ConnectionCheck m_connected;
    ModuleSource m_module;
    QMutex m_mutex;
    bool m_resetPending = false;
};

} // namespace Vtl15
