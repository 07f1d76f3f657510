#pragma once

#include "Vtl15CmgMap.h"

#include "Vtl15ImlTextTable.h"

#include <QtGui/QColor>

namespace Vtl15 {

// The unbalance table of the live phasor tab: U2/U1 and I2/I1 by the unit column and the value.
// It keeps the texts the live phasor view has formatted, centres the cells and paints the rows
// in a pale colour of their group; it emits no signals. GUI thread.
class Vtl15CmlPhasorAsymmetryTable : public Vtl15ImlTextTable
{
    Q_OBJECT

public:
    enum Group {
        Group_None = 0,
        Group_Unbalance = 1
    };
    static constexpr int kRowCount = 2;
    static constexpr int kColumnCount = 2;
    static constexpr int kValueColumn = 1;

    explicit Vtl15CmlPhasorAsymmetryTable(QObject* parent = nullptr);
    ~Vtl15CmlPhasorAsymmetryTable() override = default;

    // Both header lists again, in the current language.
    void retranslate();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Only column 1 (the value) of rows 0 (voltage) and 1 (current); anything else changes
    // nothing.
    void setValue(int column, int row, const QString& text);

    void setGroupColor(Group group, const QColor& color);
    // An invalid colour for a group without one.
    QColor groupColor(Group group) const;

    // Group_Unbalance for rows 0 and 1, Group_None for any other.
    static Group groupOfRow(int row);

private:
    Vtl15CmgMap<Group, QColor> m_groupColors;
};

} // namespace Vtl15
