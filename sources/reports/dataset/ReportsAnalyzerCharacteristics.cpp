/*
 * Keeps the eleven figures as they are handed in, without checking or converting them. The order
 * of the arguments carries their meaning: neighbouring parameters share a type, so the compiler
 * accepts two swapped uncertainties or swapped low and high harmonic ranges without a word.
 */
#include "ReportsAnalyzerCharacteristics.h"

namespace Reports {

ReportsAnalyzerCharacteristics::ReportsAnalyzerCharacteristics(
    double voltageUncertainty, double frequencyUncertainty, double unbalanceUncertainty,
    Range harmonicsTotalRange, Range harmonicsLowRange, Range harmonicsHighRange,
    double flickerShortUncertainty, double flickerLongUncertainty, double swellUncertainty,
    double dipUncertainty, double interruptionUncertainty)
    : m_voltageUncertainty(voltageUncertainty)
    , m_frequencyUncertainty(frequencyUncertainty)
    , m_unbalanceUncertainty(unbalanceUncertainty)
    , m_harmonicsTotalRange(harmonicsTotalRange)
    , m_harmonicsLowRange(harmonicsLowRange)
    , m_harmonicsHighRange(harmonicsHighRange)
    , m_flickerShortUncertainty(flickerShortUncertainty)
    , m_flickerLongUncertainty(flickerLongUncertainty)
    , m_swellUncertainty(swellUncertainty)
    , m_dipUncertainty(dipUncertainty)
    , m_interruptionUncertainty(interruptionUncertainty)
{
}

} // namespace Reports
