#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CwgSelfSizedColumnsTableView.h"

#include <QtCore/QModelIndex>
#include <QtCore/QPair>

namespace Vtl15 {

class Vtl15CmstAggregateQTableModel;
class Vtl15CwdOscillogramsDelegate;

// The table of aggregated measurements of the measurements preview: self-sizing columns, a
// selection of contiguous row blocks per column, oscillogram pictures in the last column, and
// the row's value type and time read from the aggregate table model. Selection changes do not
// repaint it: the owner calls slotUpdate(). GUI thread.
class Vtl15CwgMeasurementsTableView : public Vtl15CwgSelfSizedColumnsTableView
{
    Q_OBJECT

public:
    // A value type with the averaging of its column (255: no aggregate model).
    using ColumnValueType = QPair<Vtl15CmgValueType, quint8>;
    static constexpr quint8 kNoAveraging = 255;

    explicit Vtl15CwgMeasurementsTableView(QWidget* parent = nullptr);
    ~Vtl15CwgMeasurementsTableView() override;

    // Sets the model with a new measurements selection model; with oscillograms the model's
    // last column shows the oscillogram pictures. A model without columns keeps the former
    // oscillogram column.
    void setTableModel(QAbstractItemModel* model, bool oscillograms);
    ColumnValueType valueTypeAt(int column) const;
    Vtl15CmtDateTime timeAt(int row) const;
    Vtl15CmtDateTimeRange timeRangeAt(int row) const;
    bool isOscillogramColumn(int column) const { return column == m_oscillogramColumn; }
    int oscillogramColumn() const { return m_oscillogramColumn; }
    // The first selected row block of the column joined with the blocks adjacent to it;
    // invalid indexes without a selection.
    QPair<QModelIndex, QModelIndex> selectedBlock(int column) const;

signals:
    // For the owner; the view itself does not emit it.
    void signalSelectionChanged();

public slots:
    void slotUpdate();

protected:
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    Vtl15CmstAggregateQTableModel* aggregateModel() const;

    int m_oscillogramColumn = -1;
    Vtl15CwdOscillogramsDelegate* m_delegate;
};

} // namespace Vtl15
