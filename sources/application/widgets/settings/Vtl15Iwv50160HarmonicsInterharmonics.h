#pragma once

#include "Vtl15Iwv50160.h"

class QTableWidget;

namespace Vtl15 {

class Vtl15CwdSpinBoxDelegate;
class Vtl15CwhXyBarSettingsHarmonics;

// Base of the norm pages that edit one limit per harmonic or interharmonic order, twice over: in
// a one-row table whose columns are the orders and in a bar graph above it. The page owns the
// table, the graph and its canvas and declares the slots slotTableSelect(), slotGraphSelect(int)
// and slotGraphChanged(int, float), which connectTableAndGraph reaches by their signatures. Every
// operation does nothing when a widget it needs is missing. GUI thread.
class Vtl15Iwv50160HarmonicsInterharmonics : public Vtl15Iwv50160
{
    Q_OBJECT

public:
    explicit Vtl15Iwv50160HarmonicsInterharmonics(QWidget* parent = nullptr);
    ~Vtl15Iwv50160HarmonicsInterharmonics() override = default;

    static constexpr int kColumnWidth = 45;
    static constexpr float kGraphMaximum = 20.0f;

protected:
    // Cell edits reach signalDataChanged; the table's selection and the graph's drag and
    // selection reach the page's three slots.
    void connectTableAndGraph(QTableWidget* table, Vtl15CwhXyBarSettingsHarmonics* bar);
    // Row 0 gets count centred items, the delegate and columns 45 pixels wide.
    void initSingleRowTable(QTableWidget* table, Vtl15CwdSpinBoxDelegate* delegate, int count);
    // Items for rows x columns, each row edited by the delegate with 2 decimals; no grid.
    void initTable(QTableWidget* table, Vtl15CwdSpinBoxDelegate* delegate, int columns, int rows);
    // Selects the column's cell in row 0 and its bar; a negative column only clears the table's
    // selection. The table's signals stay blocked meanwhile, so this does not loop back.
    void selectColumn(QTableWidget* table, Vtl15CwhXyBarSettingsHarmonics* bar, QWidget* canvas,
                      int column);
    // A new graph drawn on its canvas: room for the order labels below, the percent labels left
    // and the total's label right, a light ground for the black labels, bars and limit shown
    // (a graph's series start hidden).
    void prepareBarGraph(Vtl15CwhXyBarSettingsHarmonics* bar, QWidget* canvas);
    // Order labels "2" to count, value labels 0 to 20 and the range 0 ... 20; editing on.
    void setupBarGraph(Vtl15CwhXyBarSettingsHarmonics* bar, int count);
    // Row 0 of the column as text with 2 decimals, then signalDataChanged.
    void writeGraphValue(QTableWidget* table, int column, float value);
};

} // namespace Vtl15
