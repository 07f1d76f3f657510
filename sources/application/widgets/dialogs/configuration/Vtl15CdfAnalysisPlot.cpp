/*
 * Holds the plot colours: one table per measured quantity on the pages of a stack, plus two
 * buttons for background and grid. kPages maps a page position to a plot code, while m_tables is
 * indexed by plot code, so the two numberings must not be mixed. refresh() copies m_plot out to
 * the tables and buttons; slotDataChanged() and slotColorChanged() copy edits back. The
 * constructor has to bind the tables first, since the connections, titles and colours reach them
 * through m_tables.
 */
#include "Vtl15CdfAnalysisPlot.h"

#include "Vtl15CdfAnalysisColorTable.h"
#include "Vtl15CdfAnalysisColorTable1Phase.h"
#include "Vtl15CdfAnalysisColorTable4Phase.h"
#include "Vtl15CdfAnalysisColorTableAsymmetry.h"
#include "Vtl15CdfAnalysisColorTableEnergy.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QHeaderView>

namespace Vtl15 {

namespace {

using ColorTable = Vtl15CdfAnalysisPlot::ColorTable;

// Wraps a table of a concrete class in function objects, so that the loops of this page can treat
// the different classes alike. The widget must really be a Table or of a class derived from it;
// the assertion checks this in debug builds only.
template <typename Table>
ColorTable bindTable(QWidget* widget)
{
    auto* table = qobject_cast<Table*>(widget);
    Q_ASSERT(table);
    ColorTable bound;
    bound.widget = table;
    // The return type is spelled out because the lambda would otherwise deduce a plain value and
    // hand back a copy instead of the table's own object.
    bound.measure = [table]() -> Vtl15CpaPlotMeasure& { return table->measure(); };
    bound.refresh = [table] { table->refresh(); };
    bound.setTitle = [table](const QString& title) { table->setTitle(title); };
    return bound;
}

struct PageRow
{
    // The plot code whose colours the page's table edits; its widget is "widget_<code + 1>".
    int code;
    // The group-box title; null for cos(φ), the same in every language.
    const char* title;
    // The bindTable instance for the class that the form uses on this page.
    ColorTable (*bind)(QWidget*);
};

// The quantity pages in stack order, which is the order of the colour settings tree, not that of
// the plot codes: page 1 edits code 2 (voltage crest factor), page 2 code 1 (current).
const PageRow kPages[Vtl15CdfAnalysisPlot::kColorTableCount] = {
    {0, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {2, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage crest factor"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {1, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {3, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current crest factor"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {4, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Frequency"),
     &bindTable<Vtl15CdfAnalysisColorTable1Phase>},
    {5, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Active power"),
     &bindTable<Vtl15CdfAnalysisColorTable4Phase>},
    {6, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Reactive power"),
     &bindTable<Vtl15CdfAnalysisColorTable4Phase>},
    {7, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Apparent power"),
     &bindTable<Vtl15CdfAnalysisColorTable4Phase>},
    {8, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Distortion power"),
     &bindTable<Vtl15CdfAnalysisColorTable4Phase>},
    {9, nullptr, &bindTable<Vtl15CdfAnalysisColorTable4Phase>},
    {10, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Power factor"),
     &bindTable<Vtl15CdfAnalysisColorTable4Phase>},
    {11, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "tan(φ)"),
     &bindTable<Vtl15CdfAnalysisColorTable4Phase>},
    {12, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Active energy"),
     &bindTable<Vtl15CdfAnalysisColorTableEnergy>},
    {13, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Reactive energy"),
     &bindTable<Vtl15CdfAnalysisColorTableEnergy>},
    {14, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Apparent energy"),
     &bindTable<Vtl15CdfAnalysisColorTableEnergy>},
    {15, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage harmonics"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {16, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current harmonics"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {17,
     QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot",
                       "Phase angles between voltage and current harmonics"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {18, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Harmonics active power"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {19, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Harmonics reactive power"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {20, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage DC component"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {21, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current DC component"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {22, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "THD U"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {23, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "THD I"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {24, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "K-factor"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {25, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage unbalance and symetrical components"),
     &bindTable<Vtl15CdfAnalysisColorTableAsymmetry>},
    {26, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current unbalance and symetrical components"),
     &bindTable<Vtl15CdfAnalysisColorTableAsymmetry>},
    {27, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Short term flicker severity Pst"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
    {28, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Long term flicker severity Plt"),
     &bindTable<Vtl15CdfAnalysisColorTable>},
};

// Stands in for the null title in kPages; retranslate() sets it without a catalogue lookup.
const QString kCosPhi = QStringLiteral("cos(φ)");

const char kContext[] = "Vtl15CdfAnalysisPlot";

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

Vtl15CdfAnalysisPlot::Vtl15CdfAnalysisPlot(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // Each quantity page holds the colour table of its plot code.
    for (int index = 0; index < kColorTableCount; ++index) {
        const PageRow& row = kPages[index];
        // Page 1 has code 2, so its table is "widget_3" and goes into slot 2 of m_tables.
        QWidget* widget = m_ui.stackedWidget->widget(index)->findChild<QWidget*>(
            QStringLiteral("widget_%1").arg(row.code + 1), Qt::FindDirectChildrenOnly);
        // The codes 0 to 28 each occur once in kPages, which fills the 29 slots; a repeated code
        // would leave another slot without functions to call.
        m_tables[size_t(row.code)] = row.bind(widget);
    }

    // In widget order, which is that of the plot codes.
    for (ColorTable& table : m_tables)
        connect(&table.measure(), &Vtl15CpaPlotMeasure::signalDataChanged, this,
                &Vtl15CdfAnalysisPlot::slotDataChanged);
    // These buttons are made in code, not in the form; setCellWidget() hands each one over to the
    // table.
    for (int row : {kBackgroundRow, kGridRow}) {
        auto* selector = new Vtl15CwgColorSelector(m_ui.tableWidget);
        m_ui.tableWidget->setCellWidget(row, 0, selector);
        connect(selector, &Vtl15CwgColorSelector::signalColorChanged, this,
                &Vtl15CdfAnalysisPlot::slotColorChanged);
    }
    m_ui.tableWidget->horizontalHeader()->adjustSize();
    retranslate();
    refresh();
}

void Vtl15CdfAnalysisPlot::retranslate()
{
    m_ui.retranslateUi(this);
    // The loop follows kPages, but the title goes to the table of row.code; for code 9 the null
    // title selects the fixed text cos(φ).
    for (const PageRow& row : kPages)
        m_tables[size_t(row.code)].setTitle(row.title ? translated(row.title) : kCosPhi);
}

void Vtl15CdfAnalysisPlot::refresh()
{
    // Assigns into the table's existing object, so the address connected in the constructor stays
    // the right one.
    for (int code = 0; code < kColorTableCount; ++code)
        m_tables[size_t(code)].measure() = m_plot.measure(code);
    // The tables are refreshed once the copies are in place.
    for (ColorTable& table : m_tables)
        table.refresh();
    const QList<QPair<int, QColor>> colors = {{kGridRow, m_plot.gridColor()},
                                              {kBackgroundRow, m_plot.backgroundColor()}};
    for (const auto& color : colors) {
        auto* selector =
            qobject_cast<Vtl15CwgColorSelector*>(m_ui.tableWidget->cellWidget(color.first, 0));
        if (!selector)
            continue;
        // Without the block, setting the colour could come back through slotColorChanged() and be
        // written to m_plot again. The former state is put back instead of plain false, so an
        // outer block stays in force.
        const bool blocked = selector->blockSignals(true);
        selector->setColor(color.second);
        selector->blockSignals(blocked);
    }
}

int Vtl15CdfAnalysisPlot::currentStackPage() const
{
    // A stack position, not a plot code: 2 is the page of "Current", whose code is 1.
    return m_ui.stackedWidget->currentIndex();
}

QWidget* Vtl15CdfAnalysisPlot::colorTable(int code) const
{
    // Takes a plot code, so 1 gives the "Current" table from page 2; a code outside 0 to 28 gives
    // null.
    return code >= 0 && code < kColorTableCount ? m_tables[size_t(code)].widget : nullptr;
}

void Vtl15CdfAnalysisPlot::slotChangeCurrentStackIndex(int iIndex)
{
    // The limit is the stack's own page count, not kColorTableCount; an index out of range leaves
    // the page as it is.
    if (iIndex >= 0 && iIndex < m_ui.stackedWidget->count())
        m_ui.stackedWidget->setCurrentIndex(iIndex);
}

void Vtl15CdfAnalysisPlot::slotColorChanged()
{
    auto* selector = qobject_cast<Vtl15CwgColorSelector*>(sender());
    if (!selector)
        return;
    for (int row = 0; row < m_ui.tableWidget->rowCount(); ++row) {
        if (m_ui.tableWidget->cellWidget(row, 0) != selector)
            continue;
        // The same row constants place the buttons in the constructor and fill them in refresh(),
        // so the three places agree on what a row means.
        if (row == kBackgroundRow)
            m_plot.setBackgroundColor(selector->color());
        else if (row == kGridRow)
            m_plot.setGridColor(selector->color());
        else
            qWarning() << "Invalid position, Row" << row;
        return;
    }
}

// The slot does not ask which table sent the signal, so it works the same when called directly.
void Vtl15CdfAnalysisPlot::slotDataChanged()
{
    // Whichever table changed, all 29 sets are taken.
    for (int code = 0; code < kColorTableCount; ++code)
        m_plot.setMeasure(code, m_tables[size_t(code)].measure());
}

} // namespace Vtl15
