#pragma once

#include <utility>

namespace Reports {

// The measurement uncertainties of one analyzer class or model that the GOST norm reports print
// beside their result tables. Immutable after construction.
class ReportsAnalyzerCharacteristics
{
public:
    // Threshold in percent of Unom first, then the uncertainty.
    using Range = std::pair<double, double>;

    ReportsAnalyzerCharacteristics(double voltageUncertainty, double frequencyUncertainty,
                                   double unbalanceUncertainty, Range harmonicsTotalRange,
                                   Range harmonicsLowRange, Range harmonicsHighRange,
                                   double flickerShortUncertainty, double flickerLongUncertainty,
                                   double swellUncertainty, double dipUncertainty,
                                   double interruptionUncertainty);
    virtual ~ReportsAnalyzerCharacteristics() = default;

    // Percent of the nominal voltage.
    double voltageUncertainty() const { return m_voltageUncertainty; }
    // Hz.
    double frequencyUncertainty() const { return m_frequencyUncertainty; }
    double unbalanceUncertainty() const { return m_unbalanceUncertainty; }
    // KU: threshold in % of Unom, uncertainty in % of the measured KU.
    Range harmonicsTotalRange() const { return m_harmonicsTotalRange; }
    // KU(n) below the threshold: uncertainty in % of Unom.
    Range harmonicsLowRange() const { return m_harmonicsLowRange; }
    // KU(n) above the threshold: uncertainty in % of the measured KU(n).
    Range harmonicsHighRange() const { return m_harmonicsHighRange; }
    double flickerShortUncertainty() const { return m_flickerShortUncertainty; }
    double flickerLongUncertainty() const { return m_flickerLongUncertainty; }
    double swellUncertainty() const { return m_swellUncertainty; }
    double dipUncertainty() const { return m_dipUncertainty; }
    double interruptionUncertainty() const { return m_interruptionUncertainty; }

private:
    double m_voltageUncertainty = 0.0;
    double m_frequencyUncertainty = 0.0;
    double m_unbalanceUncertainty = 0.0;
    Range m_harmonicsTotalRange;
    Range m_harmonicsLowRange;
    Range m_harmonicsHighRange;
    double m_flickerShortUncertainty = 0.0;
    double m_flickerLongUncertainty = 0.0;
    double m_swellUncertainty = 0.0;
    double m_dipUncertainty = 0.0;
    double m_interruptionUncertainty = 0.0;
};

} // namespace Reports
