#pragma once

#include <QtCore/Qt>

class QGridLayout;
class QTableWidget;
class QWidget;

namespace Vtl15 {

// The sizes of a colour page's list: its sections and its vertical scroll bar.
struct ColourListSizes
{
    int minimumColumnPx = 30;
    int columnWidthPx = 100;
    int minimumRowPx = 30;
    int rowHeightPx = 30;
    int headerWidthPx = 300;
    Qt::ScrollBarPolicy verticalScrollBar = Qt::ScrollBarAsNeeded;
};

// The form the general and the event colour pages share: a group ("groupBox_1") holding a list
// of rows with one colour selector each ("tableColor", no selection, no horizontal scroll bar,
// the header items made), laid out without spacing in the page's grid ("gridLayout_2"), whose
// layout the call returns in outer. The frame is the Designer form; the rows and the sizes are
// the page's. The selectors' signals are the page's to connect.
QTableWidget* buildColourListForm(QWidget* page, int rows, const ColourListSizes& sizes,
                                  QGridLayout** outer);

} // namespace Vtl15
