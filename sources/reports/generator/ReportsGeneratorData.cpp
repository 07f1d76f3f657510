#include "ReportsGeneratorData.h"

#include "CommonRepresentationsVoltages.h"

#include <limits>

namespace Reports {
namespace {

constexpr quint8 kSplitPhaseMains = 2;

} // namespace

float ReportsGeneratorData::nominalFrequency() const
{
    if (m_nominalFrequencyCode == 0)
        return 50.0f;
    if (m_nominalFrequencyCode == 1)
        return 60.0f;
    return std::numeric_limits<float>::quiet_NaN();
}

double ReportsGeneratorData::nominalVoltage(bool phaseToNeutral) const
{
    return nominalVoltageValue(phaseToNeutral);
}

double ReportsGeneratorData::nominalVoltageValue(bool phaseToNeutral) const
{
    // A NaN on either side compares unequal, so such a transducer counts as changing the voltage.
    if (m_transducerUsed && !(m_transducerPrimary == m_transducerSecondary))
        return m_transducerPrimary;
    if (phaseToNeutral)
        return CommonRepresentations::nominalVoltagePhaseToNeutral(m_nominalVoltageCode);
    if (m_mainsType == kSplitPhaseMains)
        return 2.0 * m_nominalVoltageCode;
    return CommonRepresentations::nominalVoltagePhaseToPhase(m_nominalVoltageCode);
}

quint8 ReportsGeneratorData::averagingCode(int kind) const
{
    if (m_averagingMode != 1 || kind == 1)
        return kStandardAveraging;
    if (m_availableAveraging.isEmpty() || m_availableAveraging.contains(m_requestedAveraging))
        return m_requestedAveraging;
    for (int i = m_availableAveraging.size() - 1; i >= 0; --i) {
        if (m_availableAveraging.at(i) < m_requestedAveraging)
            return m_availableAveraging.at(i);
    }
    return m_availableAveraging.last();
}

double ReportsGeneratorData::controlSignalFrequency(int index) const
{
    return index == 1 ? m_controlSignalUR2Frequency : m_controlSignalUR1Frequency;
}

void ReportsGeneratorData::set(const QString& pointName, quint8 mainsType,
                               quint8 nominalFrequencyCode, quint8 requestedAveraging,
                               qint32 nominalVoltageCode, bool transducerUsed,
                               bool transducerAvailable, double transducerPrimary,
                               double transducerSecondary, double effectiveNominalFrequency,
                               const QList<quint8>& availableAveraging, qint32 averagingMode,
                               double controlSignalUR1Frequency, double controlSignalUR2Frequency,
                               bool modelFlag, bool firmwareAtLeastRequired)
{
    m_pointName = pointName;
    m_mainsType = mainsType;
    m_nominalFrequencyCode = nominalFrequencyCode;
    m_requestedAveraging = requestedAveraging;
    m_nominalVoltageCode = nominalVoltageCode;
    m_transducerUsed = transducerUsed;
    m_transducerAvailable = transducerAvailable;
    m_transducerPrimary = transducerPrimary;
    m_transducerSecondary = transducerSecondary;
    m_effectiveNominalFrequency = effectiveNominalFrequency;
    if (m_availableAveraging != availableAveraging)
        m_availableAveraging = availableAveraging;
    m_averagingMode = averagingMode;
    m_controlSignalUR1Frequency = controlSignalUR1Frequency;
    m_controlSignalUR2Frequency = controlSignalUR2Frequency;
    m_modelFlag = modelFlag;
    m_firmwareAtLeastRequired = firmwareAtLeastRequired;
}

} // namespace Reports
