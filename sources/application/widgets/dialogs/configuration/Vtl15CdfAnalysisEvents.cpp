/*
 * Edits the event colours through a one-column table of colour buttons. kRows ties a table row to
 * a header text and a style number, and both directions go through it: refresh() carries colours
 * from m_plotEvent to the buttons, and slotColorChanged() carries the colour of the button just
 * used back. Code that replaces the contents of plotEvent() must call refresh() afterwards, since
 * the buttons do not follow the copy by themselves.
 */
#include "Vtl15CdfAnalysisEvents.h"

#include "ColourListForm.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

namespace {

// The form's texts are translated in the context of its class name.
const char kContext[] = "Vtl15CdfAnalysisEvents";

// lupdate can only read literals, so the QT_TRANSLATE_NOOP entries of kRows repeat the context and
// must stay equal to kContext.
QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

constexpr int kHeaderWidthPx = 300;
constexpr int kMinimumSectionPx = 30;
constexpr int kColumnWidthPx = 100;
constexpr int kRowHeightPx = 30;

struct EventRow
{
    // Untranslated text, looked up in retranslate(); null marks cos(φ), whose header needs no
    // translation.
    const char* header;
    // Style number in the event colours, not a row index: row 0 has style 1.
    int style;
};

// Rows 0 to 25 show styles 1 to 26, the last row style 28; style 27 has no row.
const EventRow kRows[Vtl15CdfAnalysisEvents::kRowCount] = {
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Swells"), 1},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Dips"), 2},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Interruptions"), 3},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Voltage crest factor"), 4},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Voltage unbalance"), 5},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Pst"), 6},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Plt"), 7},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Frequency"), 8},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Current"), 9},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Current crest factor"), 10},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Current unbalance"), 11},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "K-factor"), 12},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Power factor"), 13},
    {nullptr, 14},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "tan(φ)"), 15},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Active power"), 16},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Reactive power"), 17},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Apparent power"), 18},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Distortion power"), 19},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Active energy"), 20},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Reactive energy"), 21},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Apparent energy"), 22},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "THD U"), 23},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "THD I"), 24},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Voltage harmonics"), 25},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Current harmonics"), 26},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysisEvents", "Rapid voltage changes"), 28},
};

// The row header of cos(φ) is the same in every language.
const QString kCosPhi = QStringLiteral("cos(φ)");

} // namespace

Vtl15CdfAnalysisEvents::Vtl15CdfAnalysisEvents(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfAnalysisEvents"));
    setWindowTitle(QStringLiteral("Form"));
    ColourListSizes sizes;
    sizes.minimumColumnPx = kMinimumSectionPx;
    sizes.columnWidthPx = kColumnWidthPx;
    sizes.minimumRowPx = kMinimumSectionPx;
    sizes.rowHeightPx = kRowHeightPx;
    sizes.headerWidthPx = kHeaderWidthPx;
    // The null argument declines the outer layout that the form builder can hand back; nothing is
    // added to it here.
    m_table = buildColourListForm(this, kRowCount, sizes, nullptr);
    // The buttons share one slot, which finds the row by itself. The connections need the cell
    // widgets that the builder has just placed.
    for (int row = 0; row < m_table->rowCount(); ++row)
        connect(qobject_cast<Vtl15CwgColorSelector*>(m_table->cellWidget(row, 0)),
                &Vtl15CwgColorSelector::signalColorChanged, this,
                &Vtl15CdfAnalysisEvents::slotColorChanged);
    // Virtual calls made during construction reach this class's versions, so an override in a
    // subclass does not run here.
    retranslate();
    refresh();
}

int Vtl15CdfAnalysisEvents::styleOfRow(int row)
{
    // Row 13 gives 14 and row 26 gives 28, while -1 and 27 are outside the array and give 0, which
    // no row uses as a style.
    return row >= 0 && row < kRowCount ? kRows[row].style : 0;
}

void Vtl15CdfAnalysisEvents::retranslate()
{
    // The group box is found by object name, so the name given by the form builder has to remain
    // groupBox_1.
    findChild<QGroupBox*>(QStringLiteral("groupBox_1"))->setTitle(translated("Colors"));
    m_table->horizontalHeaderItem(0)->setText(translated("Color"));
    for (int row = 0; row < kRowCount; ++row)
        m_table->verticalHeaderItem(row)->setText(kRows[row].header ? translated(kRows[row].header)
                                                                    : kCosPhi);
}

void Vtl15CdfAnalysisEvents::refresh()
{
    for (int row = 0; row < kRowCount; ++row) {
        if (auto* selector = qobject_cast<Vtl15CwgColorSelector*>(m_table->cellWidget(row, 0)))
            selector->setColor(m_plotEvent.eventStyle(kRows[row].style).color());
    }
}

void Vtl15CdfAnalysisEvents::slotColorChanged()
{
    // sender() is null when the slot is called directly rather than by a signal; nothing is
    // changed then.
    auto* selector = qobject_cast<Vtl15CwgColorSelector*>(sender());
    if (!selector)
        return;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->cellWidget(row, 0) != selector)
            continue;
        const int style = styleOfRow(row);
        if (style == 0) {
            qWarning() << "Unhandled value" << row;
            return;
        }
        // A fresh value is stored with only its colour set, so its other properties are those of a
        // default-constructed one.
        Vtl15CpaPlotMeasurePhaseType value;
        value.setColor(selector->color());
        m_plotEvent.setEventStyle(style, value);
        return;
    }
}

} // namespace Vtl15
