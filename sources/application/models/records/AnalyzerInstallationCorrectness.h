#pragma once

namespace Vtl {

// The analyzer's own judgement of how its measurement installation is connected, one result code
// per part judged. A plain value; all six results are "not available" when constructed.
class AnalyzerInstallationCorrectness
{
public:
    // A result code: the analyzer's byte plus one, 0 for a byte that names no result.
    enum Correctness : int {
        Correctness_NotAvailable = 0,
        Correctness_CannotDetermine = 1,
        Correctness_Correct = 2,
        Correctness_Incorrect = 3
    };

    int voltageRms() const { return m_voltageRms; }
    int currentRms() const { return m_currentRms; }
    int currentSum() const { return m_currentSum; }
    int voltagePhi() const { return m_voltagePhi; }
    int currentPhi() const { return m_currentPhi; }
    int frequency() const { return m_frequency; }
    // Stored as given; the conversion from the analyzer's bytes is the telegram's.
    void setVoltageRms(int code) { m_voltageRms = code; }
    void setCurrentRms(int code) { m_currentRms = code; }
    void setCurrentSum(int code) { m_currentSum = code; }
    void setVoltagePhi(int code) { m_voltagePhi = code; }
    void setCurrentPhi(int code) { m_currentPhi = code; }
    void setFrequency(int code) { m_frequency = code; }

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
    int m_voltageRms = Correctness_NotAvailable;
    int m_currentRms = Correctness_NotAvailable;
    int m_currentSum = Correctness_NotAvailable;
    int m_voltagePhi = Correctness_NotAvailable;
    int m_currentPhi = Correctness_NotAvailable;
    int m_frequency = Correctness_NotAvailable;
};

} // namespace Vtl
