#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The voltage harmonics of the norm report, one row per harmonic and one column per phase: the
// standard part on ten-minute values and, by norm kind, one part per whole day (IEEE 519) or one
// for the averaging of the recorded data (micro-installations). Bands: 0 and 1 the standard
// 95 % and 100 % tables, 2 and 3 those of the data averaging or a day.
class HtmlReportDoubleVoltageHarmonicsBlock final : public HtmlReportBlock,
                                                    public HtmlReportBlockControlData
{
public:
    HtmlReportDoubleVoltageHarmonicsBlock(const ReportsNorm* reportsNorm,
                                          const HtmlReportBlockControlData& control);

    // Every part with its headers and rows; the 100 % sections still marked.
    QString htmlTemplate() const override;
    QString html() const override;

    // The harmonic indexes [first, bound) of the rows: 0 the THD, i the harmonic i + 1.
    int firstRowIndex() const;
    int rowIndexBound() const;
    QString tableRows(bool statistics, int band, int day) const;
    QString tableRow(int index, int bound, bool statistics, int band, int day) const;
    // The limits footnote of a table when a share misses its requirement, else empty.
    QString markerText(int band, int day) const;
    // The criterion or requirement sentence of a band's statistics table; empty for the bands
    // the norm kind describes by their footnote alone.
    QString descriptionText(int band, quint8 averaging) const;
    bool hides100PercentTables() const;

protected:
    void fillValues() override;

private:
    int reportKind() const;
    QString describedHeader(int band, quint8 averaging, int day) const;
    QString measurementsHeader() const;
};

} // namespace Reports
