#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The current harmonics of the norm report, one row per harmonic and one column per phase: the
// standard part on ten-minute values and, by norm kind, a part for the additional limits and one
// per whole day (IEEE 519) or one for the averaging of the recorded data (micro-installations).
// Bands: 0 and 1 the standard 95 % and 100 % tables, 2 and 3 those of the data averaging or a day,
// 4 and 5 those of the additional limits.
class HtmlReportDoubleCurrentHarmonicsBlock : public HtmlReportBlock,
                                              public HtmlReportBlockControlData
{
public:
    HtmlReportDoubleCurrentHarmonicsBlock(const ReportsNorm* reportsNorm,
                                          const HtmlReportBlockControlData& control);

    // Every part with its headers and rows; the optional sections still marked.
    QString htmlTemplate() const override;
    QString html() const override;

    // The harmonic indexes [first, bound) of the rows: 0 the THD, i the harmonic i + 1.
    int firstRowIndex() const;
    int rowIndexBound() const;
    QString tableRows(bool statistics, int band, int day) const;
    QString tableRow(int index, int bound, bool statistics, int band, int day) const;
    // The limits footnote of a table when a share misses its requirement, else empty.
    QString markerText(int band, int day) const;
    QString toleranceValuesLabel() const;
    bool hides100PercentTables() const;
    bool hidesCoefficientTable() const;

protected:
    void fillValues() override;

private:
    int reportKind() const;
    // The statistics header with the coefficient rows for the given load current.
    QString statisticsHeader(double loadCurrent) const;
    QString measurementsHeader() const;
    // The statistics header with the criterion and the footnote of the band.
    QString describedHeader(double loadCurrent, int band, quint8 averaging, int day) const;
};

} // namespace Reports

namespace Reports {

// The current harmonics table of a micro-installation report, for the power class of its block.
class HtmlReportMicroinstallationsCurrentHarmonicsBlock final
    : public HtmlReportDoubleCurrentHarmonicsBlock
{
public:
    using HtmlReportDoubleCurrentHarmonicsBlock::HtmlReportDoubleCurrentHarmonicsBlock;
};

} // namespace Reports
