#pragma once

#include "IReportsGeneralInfo.h"
#include "ReportsDataGeneralInfo.h"

namespace Norms {
class NormData;
}

namespace Reports {

class ReportsGeneratorData;
class ReportsMeasureAvailability;

// The general information of a norm report, built completely in the constructor on the
// norm-report thread: the time range with the time shift, the sample counts of the standard
// report (and per power class and wire for micro-installation norms), the event limits of the
// norm, the nominal values, the averaging, the mains type and the characteristics code. The
// generator data and the measure availability are borrowed and may be null; without them their
// fields keep the record's defaults.
class ReportsGeneralInfo
{
public:
    ReportsGeneralInfo(const IReportsGeneralInfo& loader, qint64 timeShiftNs,
                       const Vtl15::Vtl15CmtDateTimeRange& timeRange, const Norms::NormData& norm,
                       const ReportsGeneratorData* generatorData,
                       const ReportsMeasureAvailability* availability, int flaggingMode,
                       quint8 additionalAveraging, double powerThreshold);
    virtual ~ReportsGeneralInfo() = default;

    const ReportsDataGeneralInfo& info() const { return m_info; }

    // The nominal phase and phase-to-phase voltages and the nominal frequency the recording's
    // settings give, by the rule of its mains type (NaN where the mains type has none).
    static ReportsDataNominalValues nominalValuesOf(const ReportsGeneratorData& data);

private:
    using Columns = IReportsGeneralInfo::Columns;

    int maxSamplesCount(int flaggingMode, quint8 averaging);
    Columns countValueTypes(quint8 averaging, bool perPhase) const;
    Columns powerValueTypes(quint8 averaging) const;
    bool isMeasured(quint8 measureType, quint8 channel, int valueCode) const;
    void storePowerSplitCounts(quint8 countedAveraging, quint8 flagAveraging);
    void storeNominalValues();

    ReportsDataGeneralInfo m_info;
    const IReportsGeneralInfo& m_loader;
    const ReportsGeneratorData* m_generatorData = nullptr;
    const ReportsMeasureAvailability* m_availability = nullptr;
    int m_flaggingMode = 0;
    double m_powerThreshold = 0.0;
    bool m_ieee519 = false;
    quint8 m_mainAveraging = Vtl15::Averaging_10min;
};

} // namespace Reports
