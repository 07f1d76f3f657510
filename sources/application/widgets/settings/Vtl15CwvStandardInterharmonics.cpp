/*
 * Edits one limit per interharmonic order in two views, a one-row table and a bar graph, and
 * writes the result to the current norm. load() fills both views from a norm. Changes come back
 * through signalDataChanged to slotChanged() and store(), which reads the table alone, so a graph
 * edit has to reach the table to be saved. Limits are moved only for GOST norms.
 */
#include "Vtl15CwvStandardInterharmonics.h"

#include "Norm.h"
#include "NormTracker.h"
#include "Vtl15CwdSpinBoxDelegate.h"
#include "Vtl15CwgCanvas.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"

#include <QtWidgets/QTableWidget>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kValueAxis = 1;

} // namespace

Vtl15CwvStandardInterharmonics::Vtl15CwvStandardInterharmonics(QWidget* parent)
    : Vtl15Iwv50160HarmonicsInterharmonics(parent)
{
    // Must come first: the lines below use ui.canvas and ui.table.
    ui.setupUi(this);
    m_graph = new Vtl15CwhXyBarSettingsHarmonics(this);
    prepareBarGraph(m_graph, ui.canvas);
    m_delegate = new Vtl15CwdSpinBoxDelegate(this);
    setupBarGraph(m_graph, kLastOrder);
    initSingleRowTable(ui.table, m_delegate, kColumns);
    connect(this, &Vtl15Iwv50160::signalDataChanged, this,
            &Vtl15CwvStandardInterharmonics::slotChanged);
    connectTableAndGraph(ui.table, m_graph);
    setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.2.html#50160_interharmonics"));
}

Vtl15CwvStandardInterharmonics::~Vtl15CwvStandardInterharmonics()
{
    // The graph goes before the canvas it filters.
    ui.canvas->removeEventFilter(m_graph);
}

void Vtl15CwvStandardInterharmonics::retranslate()
{
    ui.retranslateUi(this);
}

void Vtl15CwvStandardInterharmonics::setEditable(bool editable)
{
    // Bars and cells edit the same limits, so both are switched together.
    m_graph->setEditable(editable);
    ui.table->setEditTriggers(editable ? QAbstractItemView::DoubleClicked
                                       : QAbstractItemView::NoEditTriggers);
}

void Vtl15CwvStandardInterharmonics::load(const Norm& norm)
{
    m_graph->setScaleTitle(tr("U[%]"), kValueAxis);
    m_delegate->setRange(norm.tolerances().interharmonicRange());
    // For other norms the cells and bars keep their previous content; the same test in store()
    // keeps those values out of such a norm.
    if (norm.isGost()) {
        QVector<float> values;
        values.reserve(kColumns);
        for (int order = kFirstOrder; order <= kLastOrder; ++order) {
            // A norm file without the order answers NaN: an empty cell and no bar.
            const double limit = norm.tolerances().interharmonicTolerance(order);
            const bool known = std::isfinite(limit);
            // The zero holds the place of an unknown order, so that later bars stay on their own
            // columns.
            values.append(known ? float(limit) : 0.0f);
            if (QTableWidgetItem* item = ui.table->item(0, order - kFirstOrder))
                item->setText(known ? QString::number(limit, 'f', 2) : QString());
        }
        m_graph->setSeriesValues(values, Vtl15CwhXyBarSettingsHarmonics::kBars);
    }
    ui.canvas->update();
}

void Vtl15CwvStandardInterharmonics::store()
{
    Norm& norm = NormTracker::instance()->currentNormProperties();
    if (!norm.isGost())
        return;
    for (int column = 0; column < kColumns; ++column) {
        const QTableWidgetItem* item = ui.table->item(0, column);
        if (item == nullptr)
            continue;
        // An empty or unreadable cell (never loaded) keeps the stored limit rather than
        // overwriting it with 0.
        bool ok = false;
        const double value = item->text().toDouble(&ok);
        if (ok && std::isfinite(value))
            norm.tolerances().setInterharmonicTolerance(column + kFirstOrder, value);
    }
}

void Vtl15CwvStandardInterharmonics::showEvent(QShowEvent* event)
{
    Vtl15Iwv50160HarmonicsInterharmonics::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvStandardInterharmonics::slotChanged()
{
    store();
}

void Vtl15CwvStandardInterharmonics::slotTableSelect()
{
    if (ui.table == nullptr)
        return;
    selectColumn(ui.table, m_graph, ui.canvas, ui.table->currentColumn());
}

void Vtl15CwvStandardInterharmonics::slotGraphSelect(int column)
{
    selectColumn(ui.table, m_graph, ui.canvas, column);
}

void Vtl15CwvStandardInterharmonics::slotGraphChanged(int column, float value)
{
    // The value goes into the table because store() never reads the graph.
    writeGraphValue(ui.table, column, value);
}

} // namespace Vtl15
