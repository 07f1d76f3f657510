#pragma once

#include "Vtl15CpiRegistrationsInfoContainer.h"

#include <QtCore/QAbstractTableModel>

namespace Vtl15 {

// The recordings an analyzer offers for download, as the data-retrieval screen lists them: name,
// time range and size, from a copy of the container taken at construction. GUI thread.
class Vtl15CmstDataRetrievalQTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit Vtl15CmstDataRetrievalQTableModel(
        const Vtl15CpiRegistrationsInfoContainer& recordings);
    ~Vtl15CmstDataRetrievalQTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The recordings of the rows, in row order.
    const QList<Vtl15CpiRegistrationRecord>& registrations() const
    {
        return m_recordings.records();
    }

private:
    Vtl15CpiRegistrationsInfoContainer m_recordings;
};

} // namespace Vtl15
