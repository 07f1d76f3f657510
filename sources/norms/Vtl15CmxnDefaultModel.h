#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QStringList>

namespace Vtl15 {

class NormTracker;

// Table model of the built-in norms for the default-norm page: one row per norm item of the
// tracker's countries from the second definition on, in catalogue order, with the columns
// "Set as default" (left to the page's switches), the country flag, a "RESTORE" marker when the
// user's copy differs from the built-in definition, and the norm's name. Qt::UserRole of any
// column gives the row's norm file name. Owned by the tracker.
class Vtl15CmxnDefaultModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column : int {
        Column_Default = 0,
        Column_Region = 1,
        Column_Restore = 2,
        Column_Name = 3
    };

    Vtl15CmxnDefaultModel(const NormTracker* tracker, QObject* parent = nullptr);
    ~Vtl15CmxnDefaultModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The norm file of a row; empty outside the table.
    QString fileName(int row) const;

    // Called by the tracker around a reload of the catalogue.
    void beginRebuild() { beginResetModel(); }
    void endRebuild();
    void retranslate();

public slots:
    // The norms changed: the restore markers may have changed.
    void slotNormsChanged();

private:
    void collectRows();

    const NormTracker* m_tracker = nullptr;
    QStringList m_files;
};

} // namespace Vtl15
