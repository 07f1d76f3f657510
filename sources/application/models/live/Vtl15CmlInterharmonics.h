#pragma once

#include <QtCore/QAbstractTableModel>

namespace Vtl15 {

class Vtl15CplInterharmonics;

// The table under the live interharmonics chart: the U and I rows the user shows, the unit
// column, DC and the orders 1 to 50. Reads the shown wire's values on every request; a
// configuration change of the presentation model resets it, and so do new values that bring
// another number of orders. GUI thread.
class Vtl15CmlInterharmonics : public QAbstractTableModel
{
    Q_OBJECT

public:
    // presentation: not owned; it outlives the table.
    explicit Vtl15CmlInterharmonics(const Vtl15CplInterharmonics* presentation);
    ~Vtl15CmlInterharmonics() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

public slots:
    void slotReset();
    // New values of the presentation model: shown in place, or as a reset when their number of
    // orders differs from the one the views were last told.
    void slotValuesChanged();

private:
    bool isVisible(int index) const;
    // The U and I rows; -1 when hidden.
    int voltageRow() const;
    int currentRow() const;
    QVector<float> rowValues(bool voltage) const;

    const Vtl15CplInterharmonics* m_presentation = nullptr;
    // The column count at the last reset: what the views know.
    int m_announcedColumns = 0;
};

} // namespace Vtl15
