#pragma once

#include <QtCore/QAbstractTableModel>

namespace Vtl15 {

class Vtl15CplHarmonics;

// The small table beside the live harmonics table: THD of U and I and, when the user shows it,
// the K factor of the current, with a unit column. Reads the shown wire's values on every
// request; a configuration change of the presentation model resets it. GUI thread.
class Vtl15CmlHarmonicsThd : public QAbstractTableModel
{
    Q_OBJECT

public:
    // presentation: not owned; it outlives the table.
    explicit Vtl15CmlHarmonicsThd(const Vtl15CplHarmonics* presentation);
    ~Vtl15CmlHarmonicsThd() override = default;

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
    bool isVisible(int measureType) const;
    // The U and I columns; -1 when hidden.
    int voltageColumn() const;
    int currentColumn() const;
    // The K-factor row; -1 when hidden.
    int kFactorRow() const;

    const Vtl15CplHarmonics* m_presentation = nullptr;
};

} // namespace Vtl15
