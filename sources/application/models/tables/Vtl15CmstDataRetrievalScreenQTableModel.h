#pragma once

#include "Vtl15CpiScreanRecord.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>

#include <memory>
#include <vector>

namespace Vtl15 {

// The screenshots an analyzer keeps, as the data-retrieval screen lists them: a selection flag
// and the file name per row. Updates from a new list insert and remove single rows, so the
// selection of rows that stay survives. GUI thread.
class Vtl15CmstDataRetrievalScreenQTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit Vtl15CmstDataRetrievalScreenQTableModel(QObject* parent = nullptr);
    ~Vtl15CmstDataRetrievalScreenQTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void setAllSelected(bool selected);
    bool isAnySelected() const;
    // False for an empty list.
    bool isAllSelected() const;
    QList<Vtl15CpiScreanRecord> selectedScreens() const;
    // Brings the list to the new one (ordered by file name as the model's own list is).
    void updateScreens(const QList<Vtl15CpiScreanRecord>& screens);

signals:
    void signalChangeSelected();

public slots:
    // A click on column 0 inverts the row's selection; clicks on column 1 are ignored.
    void slotChangeSelected(const QModelIndex& rIndex);

private:
    void insertAt(int row, const Vtl15CpiScreanRecord& screen);
    void removeAt(int row);

    std::vector<std::unique_ptr<Vtl15CpiScreanRecord>> m_screens;
};

} // namespace Vtl15
