/*
 * Computes voltages, currents, power and energy on demand from constants and a list of
 * disturbances, storing no samples. The mean, extreme and instantaneous voltages all ask voltsRms
 * for the level at an instant, so insertion order in the list affects them. Nothing is cached: a
 * disturbance or energy origin set later changes the answers of later calls.
 */
#include "SimRecordingSignal.h"

#include <QtCore/QMap>

#include <algorithm>
#include <cmath>

namespace Vtl {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPhaseStepRad = 2.0 * kPi / 3.0;
constexpr double kCurrentLagRad = kPi / 6.0;
constexpr qint64 kMicrosecondsPerSecond = 1000000;
constexpr double kMsPerHour = 3600000.0;

double phaseAngle(int phase)
{
    // L1 0, L2 -120, L3 +120 degrees.
    return phase == 1 ? -kPhaseStepRad : phase == 2 ? kPhaseStepRad : 0.0;
}

double omegaTime(qint64 us)
{
    // Whole seconds hold whole periods, so only the fraction of a second matters (exact over
    // decades of microseconds).
    const double fraction = double(us % kMicrosecondsPerSecond) / kMicrosecondsPerSecond;
    // At 50 Hz a fraction of 0.005 (5 ms) gives pi / 2, a quarter period; this reduction needs a
    // whole-number frequency.
    return 2.0 * kPi * SimRecordingSignal::kFrequencyHz * fraction;
}

} // namespace

double SimRecordingSignal::activePowerWatts()
{
    return kNominalVolts * kCurrentAmps * std::cos(kCurrentLagRad);
}

double SimRecordingSignal::reactivePowerVars()
{
    return kNominalVolts * kCurrentAmps * std::sin(kCurrentLagRad);
}

double SimRecordingSignal::activeEnergyWh(qint64 ms) const
{
    if (ms <= m_energyOriginMs)
        return 0.0;
    // One hour past the origin gives 230 x 5 x cos 30 degrees, about 995.9 Wh.
    return activePowerWatts() * double(ms - m_energyOriginMs) / kMsPerHour;
}

void SimRecordingSignal::addDisturbance(const SimDisturbance& disturbance)
{
    m_disturbances.append(disturbance);
}

double SimRecordingSignal::voltsRms(int phase, qint64 ms) const
{
    // The end is exclusive: a dip from 1000 for 500 ms covers 1000 to 1499, and 1500 is nominal
    // again.
    for (const SimDisturbance& d : m_disturbances) {
        if (d.phase == phase && ms >= d.beginMs && ms < d.endMs())
            return d.volts;
    }
    return kNominalVolts;
}

double SimRecordingSignal::meanVoltsRms(int phase, qint64 fromMs, qint64 toMs) const
{
    if (toMs <= fromMs)
        return voltsRms(phase, fromMs);
    // Piecewise constant: the nominal value, replaced inside each disturbance (the first one
    // that covers an instant wins, as in voltsRms).
    QMap<qint64, int> cuts;
    // The map serves as a sorted set of instants, so coinciding edges merge and no interval has
    // zero length.
    cuts.insert(fromMs, 0);
    cuts.insert(toMs, 0);
    for (const SimDisturbance& d : m_disturbances) {
        if (d.phase != phase)
            continue;
        if (d.beginMs > fromMs && d.beginMs < toMs)
            cuts.insert(d.beginMs, 0);
        if (d.endMs() > fromMs && d.endMs() < toMs)
            cuts.insert(d.endMs(), 0);
    }
    double sum = 0.0;
    // No edge lies between neighbouring cuts, so the level at the left one holds for the whole
    // interval. A 10 ms dip to 115 V in 200 ms gives (190 x 230 + 10 x 115) / 200 = 224.25 V. Both
    // window ends are keys, so std::next is valid at the first step.
    for (auto it = cuts.cbegin(); std::next(it) != cuts.cend(); ++it)
        sum += voltsRms(phase, it.key()) * double(std::next(it).key() - it.key());
    return sum / double(toMs - fromMs);
}

double SimRecordingSignal::minVoltsRms(int phase, qint64 fromMs, qint64 toMs) const
{
    double least = voltsRms(phase, fromMs);
    for (const SimDisturbance& d : m_disturbances) {
        if (d.phase == phase && d.beginMs < toMs && d.endMs() > fromMs)
            least = std::min(least, d.volts);
    }
    // The window excludes toMs, so its last instant is toMs - 1.
    if (toMs > fromMs)
        least = std::min(least, voltsRms(phase, toMs - 1));
    return least;
}

double SimRecordingSignal::maxVoltsRms(int phase, qint64 fromMs, qint64 toMs) const
{
    // Seeding with the level at fromMs rather than the nominal value lets a dip that fills the
    // window report its residual voltage.
    double most = voltsRms(phase, fromMs);
    for (const SimDisturbance& d : m_disturbances) {
        if (d.phase == phase && d.beginMs < toMs && d.endMs() > fromMs)
            most = std::max(most, d.volts);
    }
    if (toMs > fromMs)
        most = std::max(most, voltsRms(phase, toMs - 1));
    return most;
}

double SimRecordingSignal::voltsAt(int phase, qint64 us) const
{
    // The square root of 2 turns RMS into peak, about 325.3 V at nominal; the level can change
    // only on whole milliseconds.
    return std::sqrt(2.0) * voltsRms(phase, us / 1000)
        * std::sin(omegaTime(us) + phaseAngle(phase));
}

double SimRecordingSignal::ampsAt(int phase, qint64 us) const
{
    return std::sqrt(2.0) * kCurrentAmps
        * std::sin(omegaTime(us) + phaseAngle(phase) - kCurrentLagRad);
}

} // namespace Vtl
