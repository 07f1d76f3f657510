/*
 * Holds a fixed grid of texts and a parallel grid of icons, and answers the view's questions about
 * them by role. The setters turn a row or a wire flag into a cell and write through setData(),
 * while data() reads the same two grids and adds the background from the row's group and the
 * colour map. The phase-to-phase flag changes only the headers given here; the cells keep their
 * columns.
 */
#include "Vtl15CmlPhasorTable.h"

#include "LiveTableTexts.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15Wire.h"

#include <QtGui/QBrush>

namespace Vtl15 {

namespace {

using G = Vtl15CmlPhasorTable::Group;

struct RowRow
{
    // Only marked for translation here; headerData() looks it up at each call, so a language
    // change needs no rebuilt table.
    const char* header;
    G group;
};

// The rows in table order: header (translated in the table's context) and group.
const RowRow kRows[Vtl15CmlPhasorTable::kRowCount] = {
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlPhasorTable", "U<sub>H1</sub>"), G::Group_Voltage},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlPhasorTable", "φ<sub>U_H1</sub>"), G::Group_Voltage},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlPhasorTable", "I<sub>H1</sub>"), G::Group_Current},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlPhasorTable", "φ<sub>I_H1</sub>"), G::Group_Current},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlPhasorTable", "φ<sub>U,I_H1</sub>"), G::Group_Angle},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlPhasorTable", "Type"), G::Group_Type},
};

// The wire columns' channels: the phases, or the phase pairs of the phase-to-phase table.
constexpr quint8 kPhaseChannels[] = {MeasureChannel_L1, MeasureChannel_L2, MeasureChannel_L3};
// Same order as kPhaseChannels, since headerData() picks an entry of either array by the same
// position.
constexpr quint8 kPairChannels[] = {MeasureChannel_L1L2, MeasureChannel_L2L3, MeasureChannel_L3L1};

// Wire flag to column.
const Vtl15CmgMap<int, int>& wireColumns()
{
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Wire_L1), 1) << qMakePair(int(Wire_L2), 2) << qMakePair(int(Wire_L3), 3);
    return table;
}

} // namespace

Vtl15CmlPhasorTable::Vtl15CmlPhasorTable(QObject* parent)
    : QAbstractTableModel(parent)
{
    m_groupColors << qMakePair(Group_Voltage, QColor(Qt::blue))
                  << qMakePair(Group_Current, QColor(Qt::red))
                  << qMakePair(Group_Angle, QColor(Qt::yellow))
                  << qMakePair(Group_None, QColor(Qt::white))
                  << qMakePair(Group_Type, QColor(Qt::lightGray));
    QStringList emptyTexts;
    for (int column = 0; column < kColumnCount; ++column)
        emptyTexts.append(QString());
    // Every cell exists from the start, because setData() assigns by position and does not grow
    // the grid.
    m_texts = QVector<QStringList>(kRowCount, emptyTexts);
    m_decorations = QVector<QVector<QVariant>>(kRowCount, QVector<QVariant>(kColumnCount));
}

int Vtl15CmlPhasorTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kRowCount;
}

int Vtl15CmlPhasorTable::columnCount(const QModelIndex&) const
{
    return kColumnCount;
}

bool Vtl15CmlPhasorTable::isInGrid(const QModelIndex& index) const
{
    // A valid index has no negative row or column, so only the upper ends are tested: row 5,
    // column 3 is the last cell inside.
    return index.isValid() && index.row() < m_texts.size()
        && index.column() < m_texts.first().size();
}

QVariant Vtl15CmlPhasorTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::BackgroundRole: return QBrush(paleOf(groupColor(groupOfRow(index.row()))));
    case Qt::DisplayRole:
        return isInGrid(index) ? QVariant(m_texts.at(index.row()).at(index.column())) : QVariant();
    case Qt::DecorationRole:
        return isInGrid(index) ? m_decorations.at(index.row()).at(index.column()) : QVariant();
    default: return QVariant();
    }
}

bool Vtl15CmlPhasorTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isInGrid(index))
        return false;
    // The default Qt::EditRole matches neither branch and is refused, so callers have to name the
    // role.
    if (role == Qt::DisplayRole) {
        m_texts[index.row()][index.column()] = value.toString();
        return true;
    }
    if (role == Qt::DecorationRole) {
        m_decorations[index.row()][index.column()] = value;
        return true;
    }
    return false;
}

QVariant Vtl15CmlPhasorTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section == 0)
            return tr("Unit");
        if (section < 1 || section >= kColumnCount)
            return QVariant();
        // Section 0 is the unit, so wire sections 1 to 3 read entries 0 to 2: section 2 picks
        // channel L2, or L2L3 in the phase-to-phase table.
        const quint8* channels = m_phaseToPhase ? kPairChannels : kPhaseChannels;
        return Vtl15CegValueTypeNamer::plainPhaseLabel(channels[section - 1]);
    }
    if (orientation == Qt::Vertical) {
        if (section >= 0 && section < kRowCount)
            return tr(kRows[section].header);
        return QString();
    }
    return QVariant();
}

void Vtl15CmlPhasorTable::setUnit(int row, const QString& text)
{
    setData(index(row, 0), text, Qt::DisplayRole);
}

void Vtl15CmlPhasorTable::setTypeUnit(const QString& text)
{
    setUnit(kTypeRow, text);
}

// A wire without a column gives -1, for which index() returns an invalid index, and setData() then
// refuses the write. That is why no test stands here.
void Vtl15CmlPhasorTable::setValue(int row, int wire, const QString& text)
{
    setData(index(row, columnOfWire(wire)), text, Qt::DisplayRole);
}

// The icon goes into a separate grid, so it and the text of the same type cell can be set in
// either order.
void Vtl15CmlPhasorTable::setTypeIcon(int wire, const QPixmap& icon)
{
    setData(index(kTypeRow, columnOfWire(wire)), icon, Qt::DecorationRole);
}

void Vtl15CmlPhasorTable::setGroupColor(Group group, const QColor& color)
{
    m_groupColors.insert(group, color);
}

QColor Vtl15CmlPhasorTable::groupColor(Group group) const
{
    return m_groupColors.value(group, QColor());
}

Vtl15CmlPhasorTable::Group Vtl15CmlPhasorTable::groupOfRow(int row)
{
    // The test has to come before the array read, as kRows holds entries for rows 0 to 5 only.
    if (row < 0 || row >= kRowCount)
        return Group_None;
    return kRows[row].group;
}

int Vtl15CmlPhasorTable::columnOfWire(int wire)
{
    return wireColumns().value(wire, -1);
}

} // namespace Vtl15
