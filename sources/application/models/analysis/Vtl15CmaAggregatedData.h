#pragma once

#include "Vtl15CmaAggregatedDataBase.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

class Vtl15IestWaveformReader;

// An aggregated-data table reader as an exportable table: the time column (or flags and time),
// one column per quantity after the reader's leading status columns, and the oscillogram marks
// of the extra columns. The three forms (HTML, text, raw) give the headers and cells from the
// texts built here. Counts are taken once. GUI thread.
class Vtl15CmaAggregatedData : public Vtl15CmaAggregatedDataBase
{
    Q_OBJECT

public:
    // Flags of the extra-column mask: oscillograms (2) and their second column (1).
    static constexpr int kOscillogramColumn = 2;
    static constexpr int kOscillogramSColumn = 1;

    Vtl15CmaAggregatedData(std::shared_ptr<Vtl15IestTableReader> reader,
                           std::shared_ptr<Vtl15IestWaveformReader> waveforms, int extraColumnMask,
                           bool flagTimeMode, qint64 timeShift, int timeShiftMode,
                           int subscriptIndex, int powerPrefixCode, int energyPrefixCode,
                           bool digitLimitedMode, bool removeGroupSeparators, bool aggregationCheck,
                           int fastStreamMode, QObject* parent = nullptr);
    ~Vtl15CmaAggregatedData() override;

    int tableKind() const override { return kAggregatedTable; }
    Vtl15CmtDateTime rowDateTime(int row) const override;
    // A row is stamped at the end of its averaging interval: it begins one row duration earlier.
    Vtl15CmtDateTime rowBegin(int row) const override;
    // The reader's range, reaching back to the start of the first row's interval.
    Vtl15CmtDateTimeRange dateTimeRange() const override;
    bool isValueColumn(int column) const override;
    int rowCount() const override;
    // Time column, the reader's columns after the leading status columns, the extra columns.
    int columnCount(int target) const override;

    // Header of a shown column in a name style (0 HTML, 2 plain) and unit mode.
    QString headerFor(int column, int nameStyle, int unitMode) const;
    // Text of a shown cell; moves the reader to the row.
    QString cellFor(int row, int column) const;
    // The reader-space index of a shown column c >= 1 (extra columns follow the reader's).
    int readerColumn(int column) const;
    // The reader's leading columns of time flags (231) or flicker flags (254).
    int leadingSpecialColumnCount() const { return m_leadingCount; }
    bool isExtraColumn(int readerIndex) const;
    // The flag (kOscillogramColumn, kOscillogramSColumn) of an extra reader-space index, 0 for
    // any other index.
    int extraColumnFlag(int readerIndex) const;
    int extraColumnCount() const { return m_extraColumns.size(); }
    int fastStreamMode() const { return m_fastStreamMode; }
    bool flagTimeMode() const { return m_flagTimeMode; }
    // "f ": put before the time of fast-stream rows.
    static QString flagPrefix();

protected:
    // The reader's column count (0 without reader).
    int readerColumnCount() const;
    // A value column's text: display or raw formatting of the value in the row's stream.
    QString valueCell(int row, int column, bool raw) const;

private:
    std::shared_ptr<Vtl15IestWaveformReader> m_waveforms;
    bool m_flagTimeMode = false;
    QMap<int, int> m_extraColumns;
    mutable int m_rowCountCache = -1;
    mutable int m_columnCountCache = -1;
    int m_fastStreamMode = 0;
    int m_leadingCount = 0;
};

} // namespace Vtl15
