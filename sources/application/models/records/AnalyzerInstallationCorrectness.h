#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl {

// An R35-family analyzer's judgement of its own measurement installation (telegram 35): six
// result codes, one per part of the installation, which the live phasor view shows as icons. A
// plain value; a new record holds six Correctness_NotAvailable.
class AnalyzerInstallationCorrectness
{
public:
    // A result code: the analyzer's byte plus one, and 0 for a byte that names no result.
    enum Correctness : int {
        Correctness_NotAvailable = 0,
        Correctness_CannotDetermine = 1,
        Correctness_Correct = 2,
        Correctness_Incorrect = 3
    };

    // Offsets of the result bytes in the answer payload of telegram 35, and the shortest payload
    // that holds them all.
    static constexpr int kVoltageRmsOffset = 16;
    static constexpr int kCurrentRmsOffset = 17;
    static constexpr int kVoltagePhiOffset = 18;
    static constexpr int kCurrentPhiOffset = 19;
    static constexpr int kFrequencyOffset = 20;
    static constexpr int kCurrentSumOffset = 23;
    static constexpr int kAnswerPayloadBytes = 24;

    int voltageRms() const { return m_voltageRms; }
    int currentRms() const { return m_currentRms; }
    int currentSum() const { return m_currentSum; }
    int voltagePhi() const { return m_voltagePhi; }
    int currentPhi() const { return m_currentPhi; }
    int frequency() const { return m_frequency; }
    // The setters store any value: the conversion from the analyzer's byte is correctnessOfByte.
    void setVoltageRms(int code) { m_voltageRms = code; }
    void setCurrentRms(int code) { m_currentRms = code; }
    void setCurrentSum(int code) { m_currentSum = code; }
    void setVoltagePhi(int code) { m_voltagePhi = code; }
    void setCurrentPhi(int code) { m_currentPhi = code; }
    void setFrequency(int code) { m_frequency = code; }

    // 0, 1 and 2 give 1, 2 and 3; any other byte gives Correctness_NotAvailable.
    static int correctnessOfByte(quint8 byte);

    // Fills the six fields from the answer payload of telegram 35, at the offsets above. A payload
    // shorter than 24 bytes gives Status_SizeInvalid and changes nothing; longer ones are read.
    Vtl15::Status readAnswerPayload(const QByteArray& payload);

    // The record as the live phasor data keep it (their probes-setup block): the six codes as
    // little-endian 32-bit integers in the order voltage RMS, current RMS, current sum, voltage
    // angle, current angle, frequency; kBlockBytes long.
    static constexpr int kBlockBytes = 24;
    QByteArray toBlock() const;
    // The record of such a block; a block of another size gives a new record (no results).
    static AnalyzerInstallationCorrectness fromBlock(const QByteArray& block);

    friend bool operator==(const AnalyzerInstallationCorrectness& a,
                           const AnalyzerInstallationCorrectness& b)
    {
        return a.m_voltageRms == b.m_voltageRms && a.m_currentRms == b.m_currentRms
            && a.m_currentSum == b.m_currentSum && a.m_voltagePhi == b.m_voltagePhi
            && a.m_currentPhi == b.m_currentPhi && a.m_frequency == b.m_frequency;
    }
    friend bool operator!=(const AnalyzerInstallationCorrectness& a,
                           const AnalyzerInstallationCorrectness& b)
    {
        return !(a == b);
    }

private:
    qint32 m_voltageRms = Correctness_NotAvailable;
    qint32 m_currentRms = Correctness_NotAvailable;
    qint32 m_currentSum = Correctness_NotAvailable;
    qint32 m_voltagePhi = Correctness_NotAvailable;
    qint32 m_currentPhi = Correctness_NotAvailable;
    qint32 m_frequency = Correctness_NotAvailable;
};

} // namespace Vtl

Q_DECLARE_METATYPE(Vtl::AnalyzerInstallationCorrectness)
