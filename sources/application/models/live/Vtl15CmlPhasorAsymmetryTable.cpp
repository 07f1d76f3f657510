/*
 * Puts headers, alignment and colours on a grid whose cells the base class stores. Formatted texts
 * enter through setValue() and setUnit() and come back through data(), which asks the base for the
 * text and works out the background from the row's group. The group colours are the only state
 * kept here.
 */
#include "Vtl15CmlPhasorAsymmetryTable.h"

#include "LiveTableTexts.h"
#include "Vtl15CegValueTypeNamer.h"

#include <QtGui/QBrush>

namespace Vtl15 {

namespace {

// The measure types of the rows: voltage and current unbalance (negative over positive
// sequence).
constexpr quint8 kRowMeasureTypes[Vtl15CmlPhasorAsymmetryTable::kRowCount] = {248, 252};

} // namespace

Vtl15CmlPhasorAsymmetryTable::Vtl15CmlPhasorAsymmetryTable(QObject* parent)
    : Vtl15ImlTextTable(kRowCount, kColumnCount, parent)
{
    m_groupColors << qMakePair(Group_Unbalance, QColor(Qt::green))
                  << qMakePair(Group_None, QColor(Qt::white));
    retranslate();
}

// Row headers follow the order of kRowMeasureTypes, so reordering that array would put a name
// beside the other row's value.
void Vtl15CmlPhasorAsymmetryTable::retranslate()
{
    QStringList rows;
    for (const quint8 measureType : kRowMeasureTypes)
        rows.append(Vtl15CegValueTypeNamer::htmlName(measureType));
    setHeaders(QStringList{tr("Unit"), tr("Unbalance")}, rows);
}

QVariant Vtl15CmlPhasorAsymmetryTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::BackgroundRole: return QBrush(paleOf(groupColor(groupOfRow(index.row()))));
    case Qt::DisplayRole: return text(index);
    default: return QVariant();
    }
}

void Vtl15CmlPhasorAsymmetryTable::setValue(int column, int row, const QString& text)
{
    // Column 0 is refused because it holds the unit, which setUnit() writes: setValue(0, 1, text)
    // changes nothing.
    if (column != kValueColumn || row < 0 || row >= kRowCount)
        return;
    setData(index(row, kValueColumn), text, Qt::DisplayRole);
}

void Vtl15CmlPhasorAsymmetryTable::setGroupColor(Group group, const QColor& color)
{
    m_groupColors.insert(group, color);
}

QColor Vtl15CmlPhasorAsymmetryTable::groupColor(Group group) const
{
    return m_groupColors.value(group, QColor());
}

Vtl15CmlPhasorAsymmetryTable::Group Vtl15CmlPhasorAsymmetryTable::groupOfRow(int row)
{
    return row >= 0 && row < kRowCount ? Group_Unbalance : Group_None;
}

} // namespace Vtl15
