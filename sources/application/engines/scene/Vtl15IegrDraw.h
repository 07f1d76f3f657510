#pragma once

#include "Vtl15SmgrDot.h"
#include "Vtl15SmgrPlotSample.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QVector>

class QPainter;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;

// The drawer of a waveform: paints the data a waveform fetched for the visible range and
// answers the queries that depend on how they look (nearest point, points in a pixel column,
// keyboard navigation). The base draws nothing and answers every query it does not support
// with a warning and a neutral result ("Data format not supported", "<operation> not
// supported"), leaving the outputs as they were. Concrete drawers override the forms they
// support; they should bring the other overloads in with a using-declaration. A drawer keeps
// no data; the grey flag, index and count are rewritten before every paint and query, so one
// drawer may serve several waveforms. GUI thread.
class Vtl15IegrDraw
{
public:
    using Samples = QVector<Vtl15SmgrPlotSample>;
    using BoundedSamples = QVector<Vtl15SmgrBoundedDot>;
    using Dots = QVector<Vtl15SmgrDot>;
    using VerticalPoints = QList<QPair<Vtl15SmgrDot, QPointF>>;

    Vtl15IegrDraw() = default;
    Vtl15IegrDraw(const Vtl15IegrDraw&) = default;
    Vtl15IegrDraw& operator=(const Vtl15IegrDraw&) = default;
    virtual ~Vtl15IegrDraw();

    // Plot samples of the waveform at index among count visible ones; the base draws nothing.
    virtual void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int index,
                      int count, const Samples& data);
    // The same as the bounded samples of a plot model answer, for a drawer that reads them in
    // place (a screen of many series paints a great many); the base draws the plot samples
    // they make (Vtl15SmgrPlotSample::fromBounded).
    virtual void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int index,
                      int count, const BoundedSamples& data);
    virtual void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, const Dots& data);
    // A limit band and the reference data it is drawn against.
    virtual void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                      const Samples& limits, const QVector<Samples>& data);

    // The dot nearest to position inside the device rectangle, its device point and distance;
    // true when one was found. The two integers are passed through from the waveform.
    virtual bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                                  const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix,
                                  int a, int b, const Samples& data);
    virtual bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                                  const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix,
                                  int a, int b, const Dots& data);
    // The dots within maximumDistance pixels of position.
    virtual Dots findNearestPoints(const QPointF& position, double maximumDistance,
                                   const Vtl15CegrCoordinateMatrix& matrix, const Dots& data);
    // The dots (with their device points) in the pixel column of position.
    virtual VerticalPoints findVerticalDataPoints(const QPointF& position,
                                                  const Vtl15CegrCoordinateMatrix& matrix,
                                                  const Samples& data);
    virtual VerticalPoints findVerticalDataPoints(const QPointF& position,
                                                  const Vtl15CegrCoordinateMatrix& matrix,
                                                  const Dots& data);

    // Pixels by which the horizontal scale labels are shifted (bars: to their middle); 0.
    virtual double horizontalShift(const Vtl15CegrCoordinateMatrix& matrix);

    // Keyboard navigation from the reference dot: the dot at, after or before it, or the first
    // or last dot; true with out set when there is one.
    virtual bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data);
    virtual bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data);
    virtual bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                               const Samples& data);
    virtual bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data);
    virtual bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data);
    virtual bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data);
    virtual bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data);
    virtual bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data);
    virtual bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data);
    virtual bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data);

    // Set by the waveform from the graph's grey argument right before draw (the overview).
    bool isGrey() const { return m_grey != 0; }
    void setGrey(bool grey) { m_grey = grey ? 1 : 0; }
    // Set by the waveform right before findNearestPoint; painting gets the two numbers directly.
    int index() const { return m_index; }
    int count() const { return m_count; }
    void setPosition(int index, int count);

    // The device rectangle with width and height each one pixel larger (x and y unchanged).
    static QRectF clipRect(const Vtl15CegrCoordinateMatrix& matrix);
    // The whole-pixel device point of a dot.
    static QPointF toDevice(const Vtl15SmgrDot& dot, const Vtl15CegrCoordinateMatrix& matrix);
    // |a - b| in single precision (as QVector2D computes it).
    static double deviceDistance(const QPointF& a, const QPointF& b);

private:
    int m_grey = 0;
    int m_index = -1;
    int m_count = -1;
};

} // namespace Vtl15
