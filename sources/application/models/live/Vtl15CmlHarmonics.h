#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15CplHarmonics;

// The table under the live harmonics chart: one row per quantity the user shows (U and I, or P
// and Q, then cos(phi), the angle between U and I and, where the analyzer gives them, the phase
// angles of U and I), the unit column, DC and the orders 1 to 50. It keeps no values: every
// request reads the shown wire's data and settings from the presentation model and formats them;
// a configuration change of the presentation model resets the table, and so do new values that
// bring another number of orders. GUI thread.
class Vtl15CmlHarmonics : public QAbstractTableModel
{
    Q_OBJECT

public:
    // presentation: not owned; it outlives the table.
    explicit Vtl15CmlHarmonics(const Vtl15CplHarmonics* presentation);
    ~Vtl15CmlHarmonics() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The measure-type codes of the rows, in row order.
    const QByteArray& rows() const { return m_rows; }

public slots:
    void slotReset();
    // New values of the presentation model: shown in place, or as a reset when their number of
    // orders differs from the one the views were last told.
    void slotValuesChanged();

private:
    void updateRows();
    // The values of a row's measure type on the shown wire.
    QVector<float> rowValues(int measureType) const;

    QByteArray m_rows;
    // The column count at the last reset: what the views know.
    int m_announcedColumns = 0;
    bool m_phaseAngles = true;
    const Vtl15CplHarmonics* m_presentation = nullptr;
};

} // namespace Vtl15
