/*
 * Carries six result codes from an analyzer's answer into a record, and between the record and its
 * stored block. Only the answer path converts values through correctnessOfByte; the block path
 * copies the integers unchanged, so any number given to a setter survives a round trip.
 */
#include "AnalyzerInstallationCorrectness.h"

#include <QtCore/QtEndian>

namespace Vtl {

namespace {
constexpr quint8 kLastResultByte = 2;
constexpr int kCodeBytes = 4;
} // namespace

int AnalyzerInstallationCorrectness::correctnessOfByte(quint8 byte)
{
    // Adding one keeps 0 free for "not available": byte 2 gives 3, while byte 3 gives 0.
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

QByteArray AnalyzerInstallationCorrectness::toBlock() const
{
    QByteArray block(kBlockBytes, '\0');
    int offset = 0;
    // This order must equal the indices in fromBlock; a mismatch would swap fields unnoticed,
    // since the block size still fits. It differs from the payload, where the current sum comes
    // last.
    for (qint32 code :
         {m_voltageRms, m_currentRms, m_currentSum, m_voltagePhi, m_currentPhi, m_frequency}) {
        // Offsets run 0, 4 and so on to 20, so six codes fill the 24 bytes exactly.
        qToLittleEndian(code, reinterpret_cast<uchar*>(block.data()) + offset);
        offset += kCodeBytes;
    }
    return block;
}

AnalyzerInstallationCorrectness AnalyzerInstallationCorrectness::fromBlock(const QByteArray& block)
{
    AnalyzerInstallationCorrectness record;
    if (block.size() != kBlockBytes)
        return record;
    const auto codeAt = [&block](int index) {
        return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(block.constData())
                                         + index * kCodeBytes);
    };
    record.m_voltageRms = codeAt(0);
    record.m_currentRms = codeAt(1);
    record.m_currentSum = codeAt(2);
    record.m_voltagePhi = codeAt(3);
    record.m_currentPhi = codeAt(4);
    record.m_frequency = codeAt(5);
    return record;
}

} // namespace Vtl
