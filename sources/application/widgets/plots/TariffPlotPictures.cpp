#include "TariffPlotPictures.h"

#include "Vtl15CegrGraphTariff.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgpTariffPlot.h"

#include <QtWidgets/QLayout>

namespace Vtl15 {

namespace {

// Lays the plot out at its present size although it is never shown.
void layOut(QWidget* widget)
{
    if (QLayout* layout = widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        layOut(child);
}

} // namespace

QImage TariffPlotPictures::render(Vtl15CegrGraphTariff* graph, const QSize& size) const
{
    if (!graph || size.isEmpty())
        return QImage();
    Vtl15CwgpTariffPlot plot(nullptr);
    plot.setVerticalRangeChoiceVisible(false);
    plot.setModifierVisible(false);
    plot.setScene(graph, PlotType());
    Vtl15CwgeViewport* viewport = plot.viewport();
    if (!viewport)
        return QImage();
    // The viewport lends the graph its three view markers, which would stand in the middle of the
    // picture: a printed report has nobody to place them.
    graph->setViewMarkers(nullptr);
    // The zoom sliders, the corner frames and the scroll bars take their room around the
    // viewport; the plot grows by that much, so that the viewport, which becomes the picture, has
    // the size asked for.
    plot.resize(size);
    layOut(&plot);
    plot.resize(size + (size - viewport->size()));
    layOut(&plot);
    if (viewport->size() != size)
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // The graph's own ground is transparent: the picture keeps the white under it.
    viewport->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void TariffPlotPictures::install()
{
    static const TariffPlotPictures pictures;
    setInstalled(&pictures);
}

} // namespace Vtl15
