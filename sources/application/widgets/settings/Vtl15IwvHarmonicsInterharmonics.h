#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"
#include "Vtl15MeasureType.h"
#include "ui_Vtl15IwvHarmonicsInterharmonics.h"

namespace Vtl15 {

class Vtl15CegTextFormater;
class Vtl15CwdSpinBoxDelegate;
class Vtl15CwhXyBarSettingsHarmonics;

// Base of the harmonics and interharmonics pages: a per-order measure (aggregation, event and one
// maximum threshold per order, shown as a one-row table and as an editable bar graph kept in
// step with it) and a total-distortion measure (THD or TID: aggregation and one maximum
// threshold in percent), plus the THD-calculation choice and the current TDD group that the
// pages show or hide. The page decides the measures, texts, units and order range. The table's
// columns are rebuilt only when the number of orders changes. Its form is the Designer form
// Vtl15IwvHarmonicsInterharmonics.ui. GUI thread.
class Vtl15IwvHarmonicsInterharmonics : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    Vtl15IwvHarmonicsInterharmonics(QWidget* parent, int firstOrder, int lastOrder);
    ~Vtl15IwvHarmonicsInterharmonics() override;

    void retranslate() override;

    int firstOrder() const { return m_firstOrder; }
    int lastOrder() const { return m_lastOrder; }
    Vtl15CwhXyBarSettingsHarmonics* graph() const { return m_graph; }
    Vtl15CwdSpinBoxDelegate* tableDelegate() const { return m_delegate; }

protected:
    void showEvent(QShowEvent* event) override;
    void updateEditable() override;
    // Writes the unit chosen in HarmonicsInterharmonicsUnit into the event section; no refresh.
    virtual void storeUnitChoice() = 0;

    // Stores both orders only; follow with buildGraph and buildTable.
    void setOrderRange(int first, int last);
    void buildTable();
    void buildGraph();
    void populateThdCalculation();
    void updateGraph(MeasureType perOrder, MeasureType total, const Vtl15CegTextFormater* formater);

    // What the pages share, over the page's pair of measures.
    struct PageTexts
    {
        QString totalTitle;
        QString ordersTitle;
        QString relativePlotTitle;
        QString absolutePlotTitle;
        QString absoluteHeader;
    };
    // The model's orders of the per-order measure: range, graph, table and the row's orders. A
    // model without such orders gives no column.
    void populateOrders(MeasureType perOrder);
    void loadAggregations(MeasureType perOrder, MeasureType total);
    void loadEvents(MeasureType perOrder, MeasureType total);
    // Group titles, plot title and row header by the unit; returns the formatter to draw with.
    const Vtl15CegTextFormater* showTexts(MeasureType perOrder, const PageTexts& texts,
                                          const Vtl15CegTextFormater& absolute,
                                          const Vtl15CegTextFormater& relative);
    void storeMeasures(MeasureType perOrder, MeasureType total);
    void loadThdCalculation();
    // Keeps the stored code while the combo box has no current item.
    void storeThdCalculation();
    void storeUnitChoiceOf(MeasureType perOrder);

protected slots:
    void slotChanged(int iParameterA, int iParameterB);
    void slotTableSelect();
    void slotGraphSelect(int iColumn);
    void slotGraphChanged(int iColumn, float fValue);
    void slotViewChanged();

protected:
    using Vtl15IwvSettings::slotChanged;

    void connectControls();

    Ui_Vtl15IwvHarmonicsInterharmonics m_ui{};
    Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> m_totalRow;
    Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> m_orderRow;
    Vtl15CwhXyBarSettingsHarmonics* m_graph = nullptr;
    // Edits the table's cells within the per-order row's range; owned by the page.
    Vtl15CwdSpinBoxDelegate* m_delegate = nullptr;

private:
    int m_firstOrder = 0;
    int m_lastOrder = 0;
};

} // namespace Vtl15
