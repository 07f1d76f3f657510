#pragma once

#include "ui_AnalysisColorGrid.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

class QObject;
class QToolButton;

namespace Vtl15 {

class Vtl15CpaPlotMeasure;
class Vtl15CwgColorSelector;

// What one kind of analysis colour table shows: its colour columns (header text and phase bit),
// its rows (translation key and measure-source code), the translation context of those texts and
// the form's size. The colour-change button sits right of the colour columns in row 0.
struct AnalysisColorTableKind
{
    struct Entry
    {
        const char* text = nullptr;
        int code = 0;
    };

    const char* formName = nullptr;
    const char* context = nullptr;
    QList<Entry> columns;
    QList<Entry> rows;
    int formWidthPx = 0;
    int formHeightPx = 0;
    int columnSectionPx = 0;
    // The first row header gets a width hint (one-column, four-column and energy tables).
    bool firstRowHint = false;
};

// The table of colour selectors the analysis colour tables share: one selector per (row,
// column) of the kind, the colour-change button, and the copying between the selectors and a
// colour set. Its form holds the group and the table; the rows, columns, selectors and button
// follow the kind. Not a widget: the table classes own it and pass their signals on. GUI thread.
class AnalysisColorGrid
{
public:
    AnalysisColorGrid(QWidget* owner, const AnalysisColorTableKind& kind);

    QGroupBox* group() const { return m_ui.groupBox; }
    QTableWidget* table() const { return m_ui.tableWidget; }
    QToolButton* changeAllButton() const { return m_button; }
    Vtl15CwgColorSelector* selector(int row, int column) const;

    // Header and button texts in the current language; titles set for single columns win over
    // the kind's.
    void retranslate();
    // A column header's text (translated in context) from now on, also after a language change.
    void setColumnTitle(int column, const char* context, const char* text);
    // Shows the colour set in the selectors without reporting a change.
    void refresh(const Vtl15CpaPlotMeasure& measure);
    // The colour of the selector that sent it into the line style of its cell.
    void takeSelectorColor(const QObject* sender, Vtl15CpaPlotMeasure& measure);
    // The colour-change button: the colour dialog on the first cell's colour, then the colour
    // set's rule for all conductors with the chosen colour; a cancelled dialog changes nothing.
    void changeAllColors(QWidget* parent, Vtl15CpaPlotMeasure& measure);

private:
    AnalysisColorTableKind m_kind;
    QMap<int, QPair<const char*, const char*>> m_columnTitles;
    Ui_AnalysisColorGrid m_ui{};
    QToolButton* m_button = nullptr;
};

} // namespace Vtl15
