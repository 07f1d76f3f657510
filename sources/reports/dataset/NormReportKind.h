#pragma once

namespace Reports {

// The kind of norm a report is evaluated against (ReportsDataSet::reportKind), named by the norm
// flags that select it: it chooses the norm report's block list and probability pictures.
enum NormReportKind : int {
    NormKind_FrequencyNoSync = 0,
    NormKind_LimitsNotSpecified = 1,
    NormKind_Gost = 2,
    NormKind_ExtendedVoltageHarmonics = 3,
    NormKind_ExtendedVoltageHarmonicsThresholds = 4,
    NormKind_VoltagePercentile = 5,
    NormKind_FrequencyInterval = 6,
    NormKind_OddHarmonicsLimits = 7,
    NormKind_Nec22087 = 8,
    NormKind_MoldovanGost = 9,
    NormKind_Ecuadorian = 10,
    NormKind_Microinstallations = 11,
    NormKind_Ieee519 = 12
};

constexpr int kLastNormReportKind = NormKind_Ieee519;

} // namespace Reports
