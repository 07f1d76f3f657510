#pragma once

#include "Vtl15CmaAggregatedDataBase.h"

#include <memory>

namespace Vtl15 {

class Vtl15CmaAggregatedDataSummarizeCalculated;

// A daily summary as a report table: the date, then the minimum and the maximum of every reader
// column per day, from a shared calculated summary (none gives an empty table). The forms give
// the header and cell texts. GUI thread.
class Vtl15CmaAggregatedDataSummarize : public Vtl15CmaAggregatedDataBase
{
    Q_OBJECT

public:
    Vtl15CmaAggregatedDataSummarize(
        std::shared_ptr<Vtl15CmaAggregatedDataSummarizeCalculated> calculated, int subscriptIndex,
        int powerPrefixCode, int energyPrefixCode, bool digitLimitedMode,
        QObject* parent = nullptr);
    ~Vtl15CmaAggregatedDataSummarize() override;

    int fixedColumnCount() const override { return 0; }
    int tableKind() const override { return kSummaryTable; }
    int rowCount() const override;
    // The date and two columns per reader column.
    int columnCount(int target) const override;
    // 00:00 UTC of the row's day, without time shift; invalid without a calculated summary.
    Vtl15CmtDateTime rowDateTime(int row) const override;
    bool isValueColumn(int column) const override { return column != 0; }

    // "Date", or the column title with the statistic word, in a name style and unit mode.
    virtual QString headerFor(int column, int nameStyle, int unitMode = kUnitWithPrefix) const;
    // The date of the row, or the display text of a statistic.
    virtual QString cellFor(int row, int column) const;
    virtual int readerRowCount() const;
    virtual int readerColumnOf(int column) const { return (column - 1) / 2; }
    // kMinimum for odd columns, kMaximum for even ones.
    virtual int statisticOf(int column) const;

    const std::shared_ptr<Vtl15CmaAggregatedDataSummarizeCalculated>& calculated() const
    {
        return m_calculated;
    }

protected:
    // The statistic of a shown column on a row's day; NaN without a calculated summary.
    double statisticValue(int row, int column) const;

private:
    std::shared_ptr<Vtl15CmaAggregatedDataSummarizeCalculated> m_calculated;
};

} // namespace Vtl15
