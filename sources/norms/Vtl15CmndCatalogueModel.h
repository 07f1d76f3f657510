#pragma once

#include <QtCore/QAbstractItemModel>

namespace Vtl15 {

class NormTracker;

// Tree model of the norm catalogue for the norm options page: the main options, below "Standard
// default settings" the country-default entry and the countries, below each country its norm
// items, below each item its editor tabs. Every index carries its Norms::INormDefinition as the
// internal pointer. Owned by the tracker; the tracker rebuilds it when it reloads the catalogue.
class Vtl15CmndCatalogueModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    Vtl15CmndCatalogueModel(const NormTracker* tracker, QObject* parent = nullptr);
    ~Vtl15CmndCatalogueModel() override = default;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Called by the tracker around a reload of the catalogue.
    void beginRebuild() { beginResetModel(); }
    void endRebuild() { endResetModel(); }
    // Tells the views that every text changed (the language was switched).
    void retranslate();

private:
    void announceTexts(const QModelIndex& parent);

    const NormTracker* m_tracker = nullptr;
};

} // namespace Vtl15
