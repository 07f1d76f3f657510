/*
 * Stores a point's extra recording options and derives the values in force from them. The setters
 * keep what was asked for, while the getters for THD mode and sampling frequency fit it to the
 * capabilities' lists on each call. A change of analyzer or norm therefore alters the effective
 * values without touching the stored ones, and without a signal from here.
 */
#include "Vtl15CpsAdditional.h"

#include "Vtl15AnalyzerType.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15IpsRecordingCapabilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

const Vtl15IpsRecordingCapabilities* Vtl15CpsAdditional::recordingCapabilities() const
{
    if (m_recordingCapabilities != nullptr)
        return m_recordingCapabilities;
    // Asked anew on each call, so the result follows the general section for as long as no
    // capabilities were set here.
    return m_general != nullptr ? m_general->analyzerRecordingCapabilities() : nullptr;
}

namespace {

constexpr double kControlSignalMinimumHz = 5.0;
constexpr double kControlSignalMaximumHz = 3000.0;
constexpr double kControlSignalStepHz = 0.01;
constexpr int kThdOver40Harmonics = 1;

} // namespace

Vtl15CpsAdditional::Vtl15CpsAdditional(const Vtl15CpsGeneral* general, QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
{
}

Vtl15CpsAdditional& Vtl15CpsAdditional::operator=(const Vtl15CpsAdditional& other)
{
    if (this == &other)
        return *this;
    m_thdCalculation = other.m_thdCalculation;
    m_startMode = other.m_startMode;
    m_pointName = other.m_pointName;
    m_pointNumber = other.m_pointNumber;
    m_hysteresis = other.m_hysteresis;
    m_transientsSamplingFrequency = other.m_transientsSamplingFrequency;
    m_transientsDetectionMethod = other.m_transientsDetectionMethod;
    m_controlSignalUR1Frequency = other.m_controlSignalUR1Frequency;
    m_controlSignalUR2Frequency = other.m_controlSignalUR2Frequency;
    return *this;
}

template <typename T>
void Vtl15CpsAdditional::assignSignalling(T& field, const T& value)
{
    if (field == value)
        return;
    // Stored before the signal, so a directly connected slot that reads the option back sees the
    // new value.
    field = value;
    emit signalDataChanged();
}

// Doubles compare exactly; a NaN on either side counts as a change.
void Vtl15CpsAdditional::assignDouble(double& field, double value)
{
    if (field == value)
        return;
    field = value;
    emit signalDataChanged();
}

int Vtl15CpsAdditional::fitToList(int stored, const QList<int>& offered)
{
    if (offered.isEmpty() || offered.contains(stored))
        return stored;
    // With 1, 2, 4 offered, a stored 3 skips 4 and gives 2; a stored 0 finds nothing smaller and
    // ends at the last element, 4. The nearest lower value is found only if the list ascends.
    for (int i = offered.size() - 1; i >= 0; --i) {
        if (offered.at(i) < stored)
            return offered.at(i);
    }
    return offered.last();
}

bool Vtl15CpsAdditional::isThdCalculationForced() const
{
    // An analyzer whose firmware supports the choice records what the user picked.
    if (!m_general || m_general->isFirmwareSupported() || !m_general->isEn50160())
        return false;
    if (m_general->analyzerType() != AnalyzerType_R18)
        return true;
    // Reached only for EN 50160 without firmware support. The R18 type keeps the user's choice
    // when the norm's harmonics are extended; the other types were forced above.
    return !m_general->isNormHarmonicsExtended();
}

int Vtl15CpsAdditional::thdCalculation() const
{
    // Forcing comes before the capabilities, so 1 is returned even if their list lacks it. The
    // stored mode is kept and counts again once the forcing ends.
    if (isThdCalculationForced())
        return kThdOver40Harmonics;
    if (!recordingCapabilities())
        return m_thdCalculation;
    return fitToList(m_thdCalculation, recordingCapabilities()->thdCalculations());
}

void Vtl15CpsAdditional::setThdCalculation(int mode)
{
    assignSignalling(m_thdCalculation, mode);
}

void Vtl15CpsAdditional::setStartMode(quint8 mode)
{
    assignSignalling(m_startMode, mode);
}

void Vtl15CpsAdditional::setPointName(const QString& name)
{
    assignSignalling(m_pointName, name);
}

void Vtl15CpsAdditional::setHysteresis(double hysteresis)
{
    assignDouble(m_hysteresis, hysteresis);
}

int Vtl15CpsAdditional::transientsSamplingFrequency() const
{
    if (!recordingCapabilities())
        return m_transientsSamplingFrequency;
    // Unlike the THD mode, no norm overrides this code; only the offered list can change it.
    return fitToList(m_transientsSamplingFrequency,
                     recordingCapabilities()->transientsSamplingFrequencies());
}

void Vtl15CpsAdditional::setTransientsSamplingFrequency(int code)
{
    assignSignalling(m_transientsSamplingFrequency, code);
}

void Vtl15CpsAdditional::setTransientsDetectionMethod(quint8 method)
{
    assignSignalling(m_transientsDetectionMethod, method);
}

void Vtl15CpsAdditional::setControlSignalUR1Frequency(double hertz)
{
    // Stored as given: controlSignalFrequencyRange tells callers the limits, and nothing is
    // clamped to them here.
    assignDouble(m_controlSignalUR1Frequency, hertz);
}

void Vtl15CpsAdditional::setControlSignalUR2Frequency(double hertz)
{
    assignDouble(m_controlSignalUR2Frequency, hertz);
}

double Vtl15CpsAdditional::controlSignalFrequency(int signalNumber) const
{
    return signalNumber == 1 ? m_controlSignalUR2Frequency : m_controlSignalUR1Frequency;
}

DiscreteRange Vtl15CpsAdditional::controlSignalFrequencyRange() const
{
    // A missing general section becomes -1, which fails the check below and takes the same logged
    // fallback as an unknown code.
    const int code = m_general ? m_general->nominalFrequencyCode() : -1;
    // Codes 0, 1 and 2 share one range; the code decides only whether there is a range at all.
    if (code >= 0 && code <= 2)
        return DiscreteRange(kControlSignalMinimumHz, kControlSignalMaximumHz,
                             kControlSignalStepHz);
    qWarning() << "invalid frequency";
    return DiscreteRange(0.0, 0.0, 1.0);
}

} // namespace Vtl15
