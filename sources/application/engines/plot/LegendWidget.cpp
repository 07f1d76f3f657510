/*
 * Builds a white grid with one small child widget per named series, each painting its symbol and
 * name through a pointer into the plot list. The constructor only sets up the layout and the
 * background, so the legend stays empty until the first refresh.
 */
#include "LegendWidget.h"
#include "PlotText.h"

#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLayoutItem>

namespace {

constexpr DeviceCoordinates kSymbolCentre{20, 20};
constexpr DeviceCoordinates kNameCentre{70, 20};

// One legend entry: the symbol of a series' painter and the series' name.
class SingleSeriesLegendWidget final : public QWidget
{
public:
    SingleSeriesLegendWidget(const SeriesEntry* entry, QWidget* parent)
        : QWidget(parent)
        , m_entry(entry)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_entry->painter->paintLegendSymbol(painter, kSymbolCentre);
        drawHtmlText(painter, kNameCentre, m_entry->series->name().value_or(std::string()),
                     legendFont());
    }

private:
    const SeriesEntry* m_entry = nullptr;
};

} // namespace

LegendWidget::LegendWidget(const GraphPlotList* plots, QWidget* parent)
    : QWidget(parent)
    , m_plots(plots)
    , m_grid(new QGridLayout(this))
{
    // For a child widget, Qt fills the background from the palette's Window brush only with this
    // flag set.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(white);
}

int LegendWidget::refresh()
{
    // takeAt hands the item over to the caller, and deleting a layout item does not delete its
    // widget, so both are disposed of separately.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->deleteLater();
        }
        delete item;
    }
    int index = 0;
    if (m_plots != nullptr) {
        for (const auto& plot : *m_plots) {
            if (!plot) {
                continue;
            }
            for (const SeriesEntry& entry : plot->series) {
                if (!entry.series || !entry.painter || !entry.series->name()) {
                    continue;
                }
                m_grid->addWidget(new SingleSeriesLegendWidget(&entry, this), index / kColumns,
                                  index % kColumns);
                ++index;
            }
        }
    }
    // Empty widgets complete the last row: 7 entries add fillers at 7, 8 and 9, index ends at 10
    // and 2 rows are returned. Without entries the loop does not run and the result is 0.
    while (index % kColumns != 0) {
        m_grid->addWidget(new QWidget(this), index / kColumns, index % kColumns);
        ++index;
    }
    return index / kColumns;
}
