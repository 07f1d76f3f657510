/*
 * Supplies the fixed grid of the live measurements: which quantity stands in which row, its header
 * and its background colour. Texts arrive through setValue(), are handed to the base class and
 * come back out through text() when data() is asked for the display role. A row number leads
 * through kRows to a group and from there to a colour, which data() varies by column and row
 * before making it pale. Headers are translated only in retranslate(), which the constructor runs
 * once and which has to run again after a language change.
 */
#include "Vtl15CmlMeasurementTable.h"

#include "Vtl15CegColorModifier.h"

#include <QtGui/QBrush>

namespace Vtl15 {

namespace {

using G = Vtl15CmlMeasurementTable::Group;

// One entry of kRows; its position in the array is the row number that setValue() and groupOfRow()
// work with. Header texts are no key to a row, because some occur twice: "THD U" stands in rows 40
// and 42. Inserting or moving an entry shifts the meaning of the row numbers callers pass.
struct RowRow
{
    // The untranslated literal. It is looked up with tr() at each retranslate(), since a static
    // table translated once would keep its first language. The context given in QT_TRANSLATE_NOOP
    // must equal the qualified class name, or tr() would not find the translation.
    const char* header;
    // Selects the base colour of the row. The array size is fixed by kRowCount, so an entry too
    // many does not compile, while a missing one would leave a null header and Group_None at the
    // end.
    G group;
};

// The 64 quantity rows in table order: header text (translated in the model's context) and
// group.
const RowRow kRows[Vtl15CmlMeasurementTable::kRowCount] = {
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "U"), G::Group_Voltage},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "U<sub>DC</sub>"), G::Group_Voltage},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "f"), G::Group_Voltage},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "I"), G::Group_Current},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "I<sub>DC</sub>"), G::Group_Current},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "P"), G::Group_Power},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "Q<sub>1</sub>"), G::Group_Power},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "Q<sub>B</sub>"), G::Group_Power},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "S"), G::Group_Power},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "D"), G::Group_Power},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "S<sub>N</sub>"), G::Group_Power},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>P+</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>P-</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>Q+</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>Q-</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>QB+</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>QB-</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>q</sub>L+"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>q</sub>C-"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>q</sub>L-"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>q</sub>C+"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>qB</sub>L+"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>qB</sub>C-"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>qB</sub>L-"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>qB</sub>C+"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>S</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>P+</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>P-</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>Q+</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>Q-</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>QB+</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>QB-</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "E<sub>S</sub>"), G::Group_Energy},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "PF"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "cos(φ)"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "tan(φ)"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "tan(φ) L+"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "tan(φ) C-"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "tan(φ) L-"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "tan(φ) C+"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "THD U"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "THD I"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "THD U"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "THD I"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "TID U"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "TID I"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "TID U"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "TID I"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "CF U"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "CF I"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "Pst"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "Plt"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "K"), G::Group_Factor},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "U<sub>0</sub>"), G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "U<sub>1</sub>"), G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "U<sub>2</sub>"), G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "U<sub>2</sub>/U<sub>1</sub>"),
     G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "U<sub>0</sub>/U<sub>1</sub>"),
     G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "I<sub>0</sub>"), G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "I<sub>1</sub>"), G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "I<sub>2</sub>"), G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "I<sub>2</sub>/I<sub>1</sub>"),
     G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "I<sub>0</sub>/I<sub>1</sub>"),
     G::Group_Unbalance},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "T"), G::Group_Temperature},
};

// Column headers: the unit, then the eight wire columns.
const char* const kColumns[Vtl15CmlMeasurementTable::kColumnCount] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "Unit"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "L1"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "L2"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "L3"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "N-PE"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "L1-2"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "L2-3"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "L3-1"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlMeasurementTable", "Total")};

// The last of the nine columns; it has to follow the position of "Total" in kColumns.
constexpr int kTotalColumn = 8;
// Factors for QColor::darker(), where 100 leaves a colour unchanged: 150 divides the brightness by
// 1.5, 110 by 1.1.
constexpr int kTotalDarkerFactor = 150;
constexpr int kOddRowDarkerFactor = 110;

} // namespace

Vtl15CmlMeasurementTable::Vtl15CmlMeasurementTable(QObject* parent)
    : Vtl15ImlTextTable(kRowCount, kColumnCount, parent)
{
    // Each group gets a starting colour, Group_None included; setGroupColor() can set others
    // later. These are full colours, as data() makes them pale only when painting.
    m_groupColors << qMakePair(Group_None, QColor(Qt::white))
                  << qMakePair(Group_Voltage, QColor(Qt::blue))
                  << qMakePair(Group_Current, QColor(Qt::red))
                  << qMakePair(Group_Power, QColor(Qt::yellow))
                  << qMakePair(Group_Energy, QColor(Qt::darkRed))
                  << qMakePair(Group_Factor, QColor(Qt::darkGreen))
                  << qMakePair(Group_Unbalance, QColor(Qt::green))
                  << qMakePair(Group_Temperature, QColor(Qt::cyan));
    // Comes last in the constructor, after the base class has been given its 64 by 9 size, so the
    // headers are in place before a view is attached.
    retranslate();
}

// Builds both lists in array order and hands them over together, so header positions match the row
// and column numbers of the cells. Cell texts are not touched.
void Vtl15CmlMeasurementTable::retranslate()
{
    QStringList columns;
    for (const char* text : kColumns)
        columns.append(tr(text));
    QStringList rows;
    for (const RowRow& row : kRows)
        rows.append(tr(row.header));
    setHeaders(columns, rows);
}

QVariant Vtl15CmlMeasurementTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::BackgroundRole: {
        // The group colour is the starting point, and at most one of the following rules changes
        // it. Their order decides: the unit column is grey in every row, and the Total column gets
        // its own darkening even in odd rows, where the row striping would otherwise apply.
        QColor color = groupColor(groupOfIndex(index));
        if (index.column() == 0)
            color = QColor(Qt::lightGray);
        else if (index.column() == kTotalColumn)
            color = color.darker(kTotalDarkerFactor);
        else if (index.row() % 2 == 1)
            color = color.darker(kOddRowDarkerFactor);
        // Paling comes after darkening, so the stripes and the Total column are shades of the same
        // pale group colour. Row 63, for example, is cyan with brightness 255: columns 1 to 7 drop
        // to about 231 as the row is odd, column 8 to 170, and then each is made pale.
        return QBrush(Vtl15CegColorModifier().pale(color));
    }
    case Qt::DisplayRole: return text(index);
    default: return QVariant();
    }
}

void Vtl15CmlMeasurementTable::setValue(int row, int wireIndex, const QString& text)
{
    // Column 0 holds the unit, so wire index 0 goes to column 1 (L1) and 7 to column 8 (Total). An
    // index of -1 would reach the unit column.
    setData(index(row, wireIndex + 1), text, Qt::DisplayRole);
}

void Vtl15CmlMeasurementTable::setGroupColor(Group group, const QColor& color)
{
    // Takes the full colour, not a pale one, since data() lightens it. No signal is emitted here;
    // views show the new colour when they next ask for the background.
    m_groupColors.insert(group, color);
}

Vtl15CmlMeasurementTable::Group Vtl15CmlMeasurementTable::groupOfRow(int row)
{
    // Guards the array access: 63 is the last valid row and gives Group_Temperature, while -1 and
    // 64 give Group_None.
    if (row < 0 || row >= kRowCount)
        return Group_None;
    return kRows[row].group;
}

Vtl15CmlMeasurementTable::Group Vtl15CmlMeasurementTable::groupOfIndex(const QModelIndex& index)
{
    // Only the row matters, so all nine cells of a row share one group; the unit column's grey is
    // applied later, in data().
    return index.isValid() ? groupOfRow(index.row()) : Group_None;
}

QColor Vtl15CmlMeasurementTable::groupColor(Group group) const
{
    // The fallback is passed explicitly, so callers can detect a group without a colour through
    // isValid().
    return m_groupColors.value(group, QColor());
}

} // namespace Vtl15
