#pragma once

#include "Vtl15CmgMap.h"

#include "Vtl15ImlTextTable.h"

#include <QtGui/QColor>

namespace Vtl15 {

// The table model of the live measurements tab: 64 quantity rows by the unit column and eight
// wire columns. It keeps the texts the live measurements view has formatted, gives the header
// texts, centres its cells and paints each row in a pale colour of its quantity group. GUI thread.
class Vtl15CmlMeasurementTable : public Vtl15ImlTextTable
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

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text of wire column wireIndex (0 to 7) of the row.
    void setValue(int row, int wireIndex, const QString& text);
    void setGroupColor(Group group, const QColor& color);

    // Group_None outside 0-63.
    static Group groupOfRow(int row);
    static Group groupOfIndex(const QModelIndex& index);
    // An invalid colour for a group without one.
    QColor groupColor(Group group) const;

private:
    Vtl15CmgMap<Group, QColor> m_groupColors;
};

} // namespace Vtl15
