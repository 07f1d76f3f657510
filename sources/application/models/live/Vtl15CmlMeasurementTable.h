#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QColor>

namespace Vtl15 {

// The table model of the live measurements tab: 64 quantity rows by the unit column and eight
// wire columns. It keeps the texts the live measurements view has formatted, gives the header
// texts, centres its cells and paints each row in a pale colour of its quantity group. GUI thread.
class Vtl15CmlMeasurementTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Group {
        Group_None = 0,
        Group_Voltage = 1,
        Group_Current = 2,
        Group_Power = 3,
        Group_Energy = 4,
        Group_Factor = 5,
        Group_Unbalance = 6,
        Group_Temperature = 7
    };
    static constexpr int kRowCount = 64;
    static constexpr int kColumnCount = 9;

    explicit Vtl15CmlMeasurementTable(QObject* parent = nullptr);
    ~Vtl15CmlMeasurementTable() override = default;

    // The column and row headers again, in the current language; no header signal.
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the display role inside the grid; no dataChanged() (the view redraws as a whole).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The text of wire column wireIndex (0 to 7) of the row, and the row's unit.
    void setValue(int row, int wireIndex, const QString& text);
    void setUnit(int row, const QString& text);
    void setGroupColor(Group group, const QColor& color);

    // Group_None outside 0-63.
    static Group groupOfRow(int row);
    static Group groupOfIndex(const QModelIndex& index);
    // An invalid colour for a group without one.
    QColor groupColor(Group group) const;

private:
    Vtl15CmgMap<Group, QColor> m_groupColors;
    QStringList m_columnHeaders;
    QStringList m_rowHeaders;
    QVector<QStringList> m_values;
};

} // namespace Vtl15
