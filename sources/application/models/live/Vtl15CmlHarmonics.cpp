/*
 * Serves the harmonics of the presentation's current wire as a table, with the unit in column 0
 * and the values after it. updateRows turns table mode and visibility into a list of measure-type
 * codes, and each code leads through rowOf to the kRows entry that tells how to title, format and
 * read the row. Values are not kept here but read from the presentation on request. A
 * configuration change resets the model, while new values do so only when they change the number
 * of columns.
 */
#include "Vtl15CmlHarmonics.h"

#include "LiveTableEnvironment.h"
#include "LiveTableTexts.h"
#include "Vtl15CplHarmonics.h"

#include <QtGui/QFont>

namespace Vtl15 {

namespace {

using Values = QVector<float> (*)(const Vtl15CplHarmonicsData&, const Vtl15CplHarmonicsUser&);

// What the unit column of a row shows.
enum UnitCell {
    UnitCell_Dashes,   // "---"
    UnitCell_OwnList,  // the unit of the row's own values, with their prefix
    UnitCell_AngleList // the unit of the angles between U and I
};

// The quantities of the table by measure-type code: row header (translated in the table's
// context), whether the calculated-current mark follows it, the formatter's unit and mode of
// absolute values (unit texts that are not translated keep translated false), the unit column
// and the values read from the shown wire.
struct RowRow
{
    // The key of the entry, also passed to isWireVisible and wireColor.
    int code;
    const char* header;
    bool marked;
    const char* unit;
    bool translated;
    int mode;
    // When set, a user unit other than 0 replaces unit and mode by "%" and kPercentMode.
    bool percentInUnitOne;
    UnitCell unitCell;
    // A plain function pointer, so the lambdas in kRows must not capture anything.
    Values values;
};

constexpr int kVoltage = 15;
constexpr int kCurrent = 16;
constexpr int kActivePower = 18;
constexpr int kReactivePower = 19;
constexpr int kCosPhi = 9;
constexpr int kAngleUI = 17;
constexpr int kAngleU = 224;
constexpr int kAngleI = 225;
constexpr int kPercentMode = 3;

// The order of the entries does not matter for the table; updateRows decides the order of the
// rows. QT_TRANSLATE_NOOP only marks a text, and tr translates it when a cell or header is asked
// for.
const RowRow kRows[] = {
    {kVoltage, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "U"), false,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "V"), true, 2, true, UnitCell_OwnList,
     [](const Vtl15CplHarmonicsData& d, const Vtl15CplHarmonicsUser& u) {
         return d.voltageHarmonics(u.unit(), u.chartMode());
     }},
    {kCurrent, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "I"), true,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "A"), true, 2, true, UnitCell_OwnList,
     [](const Vtl15CplHarmonicsData& d, const Vtl15CplHarmonicsUser& u) {
         return d.currentHarmonics(u.unit(), u.chartMode());
     }},
    {kActivePower, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "P"), true,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "W"), true, 2, false, UnitCell_OwnList,
     [](const Vtl15CplHarmonicsData& d, const Vtl15CplHarmonicsUser&) {
         return d.activePowerHarmonics();
     }},
    {kReactivePower, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "Q"), true,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "var"), true, 2, false, UnitCell_OwnList,
     [](const Vtl15CplHarmonicsData& d, const Vtl15CplHarmonicsUser&) {
         return d.reactivePowerHarmonics();
     }},
    {kCosPhi, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "cos(φ)<sub>U, I</sub>"), true, "",
     false, 3, false, UnitCell_Dashes,
     [](const Vtl15CplHarmonicsData& d, const Vtl15CplHarmonicsUser&) { return d.cosPhi(); }},
    {kAngleUI, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "φ<sub>U, I</sub>"), true, "°", false,
     3, false, UnitCell_AngleList,
     [](const Vtl15CplHarmonicsData& d, const Vtl15CplHarmonicsUser&) { return d.phaseUI(); }},
    {kAngleU, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "φ<sub>U</sub>"), true, "°", false, 3,
     false, UnitCell_AngleList,
     [](const Vtl15CplHarmonicsData& d, const Vtl15CplHarmonicsUser&) { return d.phaseU(); }},
    {kAngleI, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmlHarmonics", "φ<sub>I</sub>"), true, "°", false, 3,
     false, UnitCell_AngleList,
     [](const Vtl15CplHarmonicsData& d, const Vtl15CplHarmonicsUser&) { return d.phaseI(); }},
};

// Linear search over the few entries; nullptr for an unknown code, which callers must check.
const RowRow* rowOf(int code)
{
    for (const RowRow& row : kRows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace

// Support for the phase angles is asked once here. A later change of the environment does not
// reach this model, not even through a reset.
Vtl15CmlHarmonics::Vtl15CmlHarmonics(const Vtl15CplHarmonics* presentation)
    : m_phaseAngles(LiveTableEnvironment::harmonicPhaseAngleSupported())
    , m_presentation(presentation)
{
    // Connected by name, so a renamed signal or slot is noticed only at run time.
    if (m_presentation != nullptr)
        connect(m_presentation, SIGNAL(signalConfigChanged()), this, SLOT(slotReset()));
    updateRows();
    // Must follow updateRows, because columnCount depends on whether there are rows.
    m_announcedColumns = columnCount();
}

void Vtl15CmlHarmonics::slotReset()
{
    beginResetModel();
    // Rows and column count change together between begin and end of the reset, so views do not
    // see one without the other.
    updateRows();
    m_announcedColumns = columnCount();
    endResetModel();
}

void Vtl15CmlHarmonics::slotValuesChanged()
{
    // dataChanged cannot announce added or removed columns, so a different count needs a full
    // reset, which also stores the new count.
    if (columnCount() != m_announcedColumns) {
        slotReset();
        return;
    }
    // Without rows there is no valid last index to announce.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_announcedColumns - 1));
}

void Vtl15CmlHarmonics::updateRows()
{
    m_rows.clear();
    if (m_presentation == nullptr)
        return;
    const Vtl15CplHarmonicsUser& user = m_presentation->user(m_presentation->currentWire());
    const auto appendVisible = [&](int code) {
        // Each code is kept as one char and read back through quint8. Where char is signed, 224 is
        // held as -32, and the cast makes it 224 again; without it rowOf would not find the code.
        if (user.isWireVisible(code))
            m_rows.append(char(code));
    };
    if (user.tableMode() == 0) {
        appendVisible(kVoltage);
        appendVisible(kCurrent);
    } else if (user.tableMode() == 1) {
        appendVisible(kActivePower);
        appendVisible(kReactivePower);
    } else {
        // Another table mode leaves the table without rows, and columnCount then answers 1.
        return;
    }
    appendVisible(kCosPhi);
    appendVisible(kAngleUI);
    if (m_phaseAngles) {
        appendVisible(kAngleU);
        appendVisible(kAngleI);
    }
}

QVector<float> Vtl15CmlHarmonics::rowValues(int measureType) const
{
    const RowRow* row = rowOf(measureType);
    if (row == nullptr || m_presentation == nullptr)
        return QVector<float>();
    const Wire wire = m_presentation->currentWire();
    return row->values(m_presentation->data(wire), m_presentation->user(wire));
}

int Vtl15CmlHarmonics::rowCount(const QModelIndex&) const
{
    return m_rows.size();
}

int Vtl15CmlHarmonics::columnCount(const QModelIndex&) const
{
    if (m_presentation == nullptr)
        return 1;
    const Vtl15CplHarmonicsUser& user = m_presentation->user(m_presentation->currentWire());
    // The length comes from the voltage or active power values even when that row is hidden. A row
    // with fewer values shows empty cells at its end.
    int length = 0;
    if (user.tableMode() == 0)
        length = rowValues(kVoltage).size();
    else if (user.tableMode() == 1)
        length = rowValues(kActivePower).size();
    else
        return 1;
    // One column is added for the unit and, without rows, one for the empty section orderHeader
    // puts first. 51 values give 52 columns with rows and 53 without.
    return length + 1 + (m_rows.isEmpty() ? 1 : 0);
}

QVariant Vtl15CmlHarmonics::headerData(int section, Qt::Orientation orientation, int role) const
{
    switch (role) {
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::SizeHintRole: return kValueHeaderSize;
    case Qt::FontRole:
        if (orientation == Qt::Vertical)
            return Vtl15CplHarmonicsUser::headerFont();
        return QVariant();
    case Qt::DisplayRole: break;
    default: return QVariant();
    }
    if (orientation == Qt::Horizontal)
        return orderHeader(section, !m_rows.isEmpty(), tr("Unit"), tr("DC"));
    if (section < 0 || section >= m_rows.size())
        return QVariant();
    // The row number is only a position in m_rows; the code stored there identifies the quantity.
    const RowRow* row = rowOf(quint8(m_rows.at(section)));
    if (row == nullptr)
        return QStringLiteral("WRONG_ROW");
    QString header = tr(row->header);
    if (row->marked && m_presentation != nullptr)
        header += currentMark(m_presentation->currentWire());
    return header;
}

QVariant Vtl15CmlHarmonics::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || m_presentation == nullptr)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const int code = quint8(m_rows.at(index.row()));
    const RowRow* row = rowOf(code);
    if (row == nullptr)
        return QVariant();
    const Vtl15CplHarmonicsUser& user = m_presentation->user(m_presentation->currentWire());
    // Applies to the unit column too, so a row has one colour throughout.
    if (role == Qt::BackgroundRole)
        return paleOf(user.wireColor(code));
    if (role != Qt::DisplayRole)
        return QVariant();

    const bool percent = row->percentInUnitOne && user.unit() != 0;
    const QString unit = percent ? QStringLiteral("%")
        : row->translated        ? tr(row->unit)
                                 : QString::fromUtf8(row->unit);
    const Vtl15CegTextFormater formatter = liveFormatter(unit, percent ? kPercentMode : row->mode);
    if (index.column() == 0) {
        switch (row->unitCell) {
        case UnitCell_Dashes: return noValueText();
        // The whole row is formatted here as it is for the value cells, so the prefix in the unit
        // column belongs to the numbers beside it.
        case UnitCell_OwnList: return bracketed(formatter.valueWithUnit(listOf(rowValues(code))));
        case UnitCell_AngleList:
            return bracketed(formatter.valueWithUnit(listOf(rowValues(kAngleUI))));
        }
        return QVariant();
    }
    // Column 0 is the unit, so column 1 shows item 0 (DC) and column 4 item 3, which the header
    // calls order 3.
    return itemOf(formatter.formatValues(listOf(rowValues(code))), index.column() - 1);
}

} // namespace Vtl15
