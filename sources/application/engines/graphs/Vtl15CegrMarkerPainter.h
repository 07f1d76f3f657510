#pragma once

#include <QtCore/QRect>
#include <QtGui/QPen>

class QPainter;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;
class Vtl15CmgrViewMarker;

// Paints a graph's measurement markers: a dotted cross hair, a black ring and a ring in the
// followed waveform's colour (grey when it is hidden or there is none), and the numbered box
// beside it, which the graph places after all markers are painted. Stateless; the graph makes
// one for a paint. The painter state is saved and restored around every paint. GUI thread.
class Vtl15CegrMarkerPainter
{
public:
    // The number box of one marker: its rectangle, the pen of its coloured ring and the index
    // the graph gives it (shown as index + 1).
    struct Box
    {
        QRect rectangle;
        QPen pen;
        int index = 0;
    };

    static constexpr int kCrossHalfLength = 15;
    static constexpr int kBoxSize = 15;

    Vtl15CegrMarkerPainter() = default;
    virtual ~Vtl15CegrMarkerPainter();

    // Draws the marker (clipped to the plot) and fills the box's rectangle and pen, also for a
    // marker outside the plot.
    void paint(Box& box, QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
               const Vtl15CmgrViewMarker& marker) const;
    // The box on white of alpha 208 with its outline and number in the ring's colour.
    void paintBox(QPainter* painter, const Box& box) const;
    // By the left edge of the rectangles.
    static bool boxLess(const Box& a, const Box& b);
};

} // namespace Vtl15
