#pragma once

#include "Vtl15CmaAggregatedDataHtml.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>
#include <QtGui/QColor>

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15IestTableReader;
class Vtl15IestWaveformReader;

// The Qt item model of the measurements preview: a recording's aggregated rows, a first column
// with the row's status and flicker flags as icons, one column per quantity and the oscillogram
// columns. Texts and headers come from the embedded HTML form of the aggregated table; icons,
// colours and row positions are read from the reader. Every data call moves the shared reader to
// the asked row. GUI thread.
class Vtl15CmstAggregateQTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // At most this many rows are shown; the last of them is a marker row ("↓").
    static constexpr int kRowLimit = 71000000;
    static constexpr int kMarkerRow = kRowLimit - 1;
    // The role under which the column titles are served.
    static constexpr int kHeaderTitleRole = Qt::UserRole + 2;

    // The colour of a quantity's lines by its measure type, as the analysis configuration keeps
    // it under the measurements band's line key; the view that makes the model passes it.
    using MeasurementColour = std::function<QColor(quint8 measureType)>;
    // A value type with the averaging of its column.
    using ColumnValueType = QPair<Vtl15CmgValueType, quint8>;

    Vtl15CmstAggregateQTableModel(QObject* parent, std::shared_ptr<Vtl15IestTableReader> reader,
                                  std::shared_ptr<Vtl15IestWaveformReader> waveforms,
                                  int extraColumnMask, qint64 timeShift, int timeShiftMode,
                                  int subscriptIndex, int powerPrefixCode, int energyPrefixCode,
                                  bool digitLimitedMode, bool aggregationCheck, int fastStreamMode,
                                  MeasurementColour measurementColour = MeasurementColour());
    // Detaches the reader and closes the waveform source.
    ~Vtl15CmstAggregateQTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    ColumnValueType valueTypeOfColumn(int column) const;
    QList<ColumnValueType> valueTypesOfColumns() const;
    // Moves the reader to the row; invalid without reader.
    Vtl15CmtDateTime rowDateTime(int row) const;
    Vtl15CmtDateTimeSpan rowDuration(int row) const;
    // The first row at or after t (the row count when none); -1 without reader.
    int rowAtOrAfter(Vtl15CmtDateTime t) const;
    // The last row at or before t (the last row when t is after every row); -1 without reader.
    int rowAtOrBefore(Vtl15CmtDateTime t) const;

    // The resource paths of the icons of a row's status and flicker flags, left to right.
    QStringList iconPathsOfRow(int row) const;
    // The base colour of a cell before its pale form is taken.
    QColor baseColour(int row, int column) const;

private:
    QVariant decoration(int row) const;
    bool isExtraModelColumn(int column) const;

    Vtl15CmaAggregatedDataHtml m_table;
    std::shared_ptr<Vtl15IestTableReader> m_reader;
    std::shared_ptr<Vtl15IestWaveformReader> m_waveforms;
    int m_fastStreamMode = 0;
    MeasurementColour m_measurementColour;
};

} // namespace Vtl15
