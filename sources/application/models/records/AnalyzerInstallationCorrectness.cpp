#include "AnalyzerInstallationCorrectness.h"

namespace Vtl {

namespace {
constexpr quint8 kLastResultByte = 2;
} // namespace

int AnalyzerInstallationCorrectness::correctnessOfByte(quint8 byte)
{
    return byte > kLastResultByte ? Correctness_NotAvailable : int(byte) + 1;
}

Vtl15::Status AnalyzerInstallationCorrectness::readAnswerPayload(const QByteArray& payload)
{
    // The analyzer's answer is outside input: a short one must not be read past its end.
    if (payload.size() < kAnswerPayloadBytes)
        return Vtl15::Status_SizeInvalid;
    const auto codeAt = [&payload](int offset) {
        return correctnessOfByte(quint8(payload[offset]));
    };
    m_voltageRms = codeAt(kVoltageRmsOffset);
    m_currentRms = codeAt(kCurrentRmsOffset);
    m_currentSum = codeAt(kCurrentSumOffset);
    m_voltagePhi = codeAt(kVoltagePhiOffset);
    m_currentPhi = codeAt(kCurrentPhiOffset);
    m_frequency = codeAt(kFrequencyOffset);
    return Vtl15::Status_Ok;
}

} // namespace Vtl
