#pragma once

#include "Vtl15IegrDraw.h"

#include <QtGui/QBrush>
#include <QtGui/QPen>

namespace Vtl15 {

// The drawer of a limit waveform: each limit sample (first value the lower, second the upper
// edge, covering the times time + 1 - span to time) is a band behind the data, green while the
// data of the watched waveforms stay within it and orange-yellow once one of them exceeds it;
// a limit without data in its interval is not drawn. In line mode only the first limit's upper
// value is drawn, as a dashed line across the plot. The painter state is saved and restored
// around every paint. GUI thread.
class Vtl15CegrLimitDraw : public Vtl15IegrDraw
{
public:
    using Vtl15IegrDraw::draw;
    using Vtl15IegrDraw::findNearestPoint;
    using Vtl15IegrDraw::firstPoint;
    using Vtl15IegrDraw::lastPoint;
    using Vtl15IegrDraw::nextPoint;
    using Vtl15IegrDraw::point;
    using Vtl15IegrDraw::previousPoint;

    // A closed interval of horizontal positions.
    struct Interval
    {
        qint64 from = 0;
        qint64 to = 0;
    };

    Vtl15CegrLimitDraw();
    ~Vtl15CegrLimitDraw() override;

    bool isLineMode() const { return m_lineMode; }
    void setLineMode(bool lineMode) { m_lineMode = lineMode; }
    const QPen& linePen() const { return m_linePen; }
    void setLinePen(const QPen& pen) { m_linePen = pen; }
    const QPen& okPen() const { return m_okPen; }
    void setOkPen(const QPen& pen) { m_okPen = pen; }
    const QBrush& okBrush() const { return m_okBrush; }
    void setOkBrush(const QBrush& brush) { m_okBrush = brush; }
    const QPen& violationPen() const { return m_violationPen; }
    void setViolationPen(const QPen& pen) { m_violationPen = pen; }
    const QBrush& violationBrush() const { return m_violationBrush; }
    void setViolationBrush(const QBrush& brush) { m_violationBrush = brush; }

    void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, const Samples& limits,
              const QVector<Samples>& data) override;
    // As the line drawer's: both dots of every sample, ties keep the earlier.
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                          const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, int a,
                          int b, const Samples& data) override;
    // Half a horizontal unit in pixels when the value range is higher than 2, else 0.
    double horizontalShift(const Vtl15CegrCoordinateMatrix& matrix) override;

    bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;
    bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;
    bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                       const Samples& data) override;
    bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;
    bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;

    // (time + 1 - span, time), saturating at 0 and at the largest position; an interval whose
    // end lies before its begin is logged and reduced to its end.
    static Interval intervalOf(const Vtl15SmgrPlotSample& sample);
    // All data samples in time order, those of equal intervals combined into one with the
    // lowest first and the highest second value.
    static Samples merged(const QVector<Samples>& data);
    // Whether the merged data stay within the limit's upper value. anyData tells whether a data
    // sample lies wholly within the limit's interval at all (a limit without one is not drawn).
    static bool holds(const Vtl15SmgrPlotSample& limit, const Samples& merged, bool& anyData);

private:
    void drawLine(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                  const Samples& limits) const;

    bool m_lineMode = false;
    QPen m_linePen;
    QPen m_okPen;
    QBrush m_okBrush;
    QPen m_violationPen;
    QBrush m_violationBrush;
};

} // namespace Vtl15
