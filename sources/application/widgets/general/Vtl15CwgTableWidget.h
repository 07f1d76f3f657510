#pragma once

#include "Vtl15CwgWidget.h"

#include <initializer_list>

class QTableView;
class QTableWidget;

namespace Vtl15 {

// The base of the colour-and-visibility option pages: a program widget with the operations that
// freeze the row height and the column width of the tables of their forms. GUI thread.
class Vtl15CwgTableWidget : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgTableWidget(QWidget* parent = nullptr);
    ~Vtl15CwgTableWidget() override = default;

    // Every row of the table exactly height pixels high.
    static void setRowsHeight(QTableView* table, int height);
    // A row-label column of at least 150 pixels, then setRowsHeight.
    static void setupRows(QTableView* table, int height);
    // Every column of the table exactly width pixels wide.
    static void setColumnsWidth(QTableView* table, int width);
    // setColumnsWidth, then the column header takes its new size.
    static void setupColumns(QTableView* table, int width);

    // On a resize of a watched table widget its row labels take the width that its columns
    // leave; every other event goes to the widget's own filter.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // The (column, row) of widget as a cell widget of any of the tables (null ones are skipped)
    // within columns x rows, columns first; false (outputs untouched) when none holds it.
    static bool findCell(const QWidget* widget, std::initializer_list<const QTableWidget*> tables,
                         int columns, int rows, int& column, int& row);
};

} // namespace Vtl15
