#pragma once

#include <QtCore/QPair>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QString>

class QFontMetrics;
class QPainter;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;
class Vtl15CmgrStartStopArea;

// Shades a period in which a recording ran and labels its end "START" (area type 0) or "STOP"
// (any other type) in a box above the plot; the labels of two neighbouring areas are moved apart
// when they overlap. Stateless; the graph makes one for a paint and calls it once per area. The
// painter state is saved and restored. GUI thread.
class Vtl15CegrStartStopAreaPainter
{
public:
    // Where one area lies on the plot and where its label goes.
    struct Geometry
    {
        bool visible = false;
        bool beginVisible = false;
        bool endVisible = false;
        QRectF area;
        // The part of the area inside the plot: its left edge and width.
        double visibleLeft = 0;
        double visibleWidth = 0;
        QString text;
        double textWidth = 0;
        QRectF label;
    };

    static constexpr int kLabelHeight = 16;
    static constexpr int kLabelAbovePlot = 17;

    Vtl15CegrStartStopAreaPainter() = default;
    virtual ~Vtl15CegrStartStopAreaPainter();

    // rangeA and rangeB are the two value ranges of the graph that decide whether the shading
    // reaches one pixel further at the top or the bottom; other is the neighbouring area (or
    // null), whose label this one's is kept apart from.
    void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
               const Vtl15CmgrStartStopArea& area, const QPair<double, double>& rangeA,
               const QPair<double, double>& rangeB, const Vtl15CmgrStartStopArea* other) const;

    // The geometry of one area with texts measured in metrics.
    static Geometry geometry(const Vtl15CegrCoordinateMatrix& matrix,
                             const Vtl15CmgrStartStopArea& area, const QFontMetrics& metrics);
    // Moves the label boxes of a START area and a STOP area apart when they overlap (both
    // unchanged otherwise); the start box becomes the union of both when the areas overlap.
    static void separate(const QRectF& plot, Geometry& start, Geometry& stop);
};

} // namespace Vtl15
