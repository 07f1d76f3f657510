#pragma once

#include <QtCore/QAbstractTableModel>

namespace Vtl15 {

class Vtl15CplInterharmonics;

// The small table beside the live interharmonics table: TID of U and I with a unit column. Reads
// the shown wire's values on every request; a configuration change of the presentation model
// resets it. GUI thread.
class Vtl15CmlInterharmonicsTid : public QAbstractTableModel
{
    Q_OBJECT

public:
    // presentation: not owned; it outlives the table.
    explicit Vtl15CmlInterharmonicsTid(const Vtl15CplInterharmonics* presentation);
    ~Vtl15CmlInterharmonicsTid() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

public slots:
    void slotReset();
    // New values of the presentation model: every cell shown again.
    void slotValuesChanged();

private:
    bool isVisible(int index) const;
    // The U and I columns; -1 when hidden.
    int voltageColumn() const;
    int currentColumn() const;

    const Vtl15CplInterharmonics* m_presentation = nullptr;
};

} // namespace Vtl15
