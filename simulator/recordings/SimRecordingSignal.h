#pragma once

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl {

// A voltage disturbance of one phase: a dip, a swell or an interruption with its residual (or
// raised) RMS voltage, from beginMs for durationMs (milliseconds since 1970-01-01 00:00 UTC).
struct SimDisturbance
{
    // The voltage-event kinds as the event records code them.
    enum Kind : quint8 {
        Dip = 1,
        Swell = 2,
        Interruption = 3
    };

    Kind kind = Dip;
    // 0 to 2 (L1 to L3).
    int phase = 0;
    qint64 beginMs = 0;
    qint64 durationMs = 0;
    double volts = 0.0;

    qint64 endMs() const { return beginMs + durationMs; }
};

// The synthetic three-phase signal that recording files are written from: 230 V and 5 A at 50 Hz,
// L1 at 0, L2 at -120 and L3 at +120 degrees, the current lagging by 30 degrees, and the voltage
// disturbances added to it. Every value follows from the formulas, so a test knows what an
// import must give back. The active-energy counters of the phases count the undisturbed power
// 230 V x 5 A x cos 30 degrees from the energy origin on (the disturbances last a second a day at
// most and are left out of them).
class SimRecordingSignal
{
public:
    static constexpr double kNominalVolts = 230.0;
    static constexpr double kCurrentAmps = 5.0;
    static constexpr double kFrequencyHz = 50.0;
    // The phase voltages' third harmonic in per cent of their fundamental, and so their THD, as
    // the recorded harmonics give them (the RMS values stay the fundamental's).
    static constexpr double kVoltageThirdHarmonicPercent = 4.5;
    // Every interharmonic of the phase voltages and currents in per cent of their fundamental,
    // as the recorded interharmonics give them.
    static constexpr double kInterharmonicPercent = 0.5;
    static constexpr int kPhases = 3;

    // The active power of each phase, in watts.
    static double activePowerWatts();
    // The reactive power of each phase (the current lags: inductive, positive), in var.
    static double reactivePowerVars();

    void addDisturbance(const SimDisturbance& disturbance);
    const QVector<SimDisturbance>& disturbances() const { return m_disturbances; }

    // The RMS voltage of phase at the instant ms.
    double voltsRms(int phase, qint64 ms) const;
    // The time average of the RMS voltage over [fromMs, toMs).
    double meanVoltsRms(int phase, qint64 fromMs, qint64 toMs) const;
    // The lowest and highest RMS voltage over [fromMs, toMs).
    double minVoltsRms(int phase, qint64 fromMs, qint64 toMs) const;
    double maxVoltsRms(int phase, qint64 fromMs, qint64 toMs) const;
    // The instantaneous voltage and current of phase at us microseconds since 1970.
    double voltsAt(int phase, qint64 us) const;
    double ampsAt(int phase, qint64 us) const;

    // The instant the energy counters start from (milliseconds since 1970), 0 by default.
    void setEnergyOriginMs(qint64 ms) { m_energyOriginMs = ms; }
    qint64 energyOriginMs() const { return m_energyOriginMs; }
    // The active energy consumed by one phase from the origin until ms, in watt-hours; 0 before
    // the origin.
    double activeEnergyWh(qint64 ms) const;

private:
    QVector<SimDisturbance> m_disturbances;
    qint64 m_energyOriginMs = 0;
};

} // namespace Vtl
