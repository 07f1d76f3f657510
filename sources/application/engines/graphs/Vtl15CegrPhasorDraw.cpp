/*
 * Draws a polar diagram by moving the painter's origin to the centre of the device rectangle and
 * turning its axes, so that spokes, arrows and labels can be laid out along the x axis. Grid, zero
 * mark and phasors share radius(), which keeps them to one scale, but the rotation turns only the
 * mark and the phasors, not the grid. QPainter turns clockwise for positive angles, so
 * counter-clockwise angles are passed negated. Labels are matched to dots by index and must be set
 * before draw().
 */
#include "Vtl15CegrPhasorDraw.h"

#include "Vtl15CegrCoordinateMatrix.h"

#include <QtCore/QLineF>
#include <QtCore/QLocale>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPolygonF>
#include <QtGui/QRegion>
#include <QtGui/QStaticText>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr unsigned kFullTurn = 360;
constexpr unsigned kQuarterTurn = 90;
constexpr unsigned kRotationElsewhere = 270;
constexpr double kDegreesPerUnit = 0.0625;
constexpr int kArrowPenWidth = 3;
// The rotation arrow: an arc from 35 degrees over 20 (in sixteenths), its head turned by 55
// degrees at the arc's start (cos 35°, -sin 35°).
constexpr int kArcStart = 35 * 16;
constexpr int kArcSpan = 20 * 16;
constexpr double kArcStartCos = 0.819152044689357;
constexpr double kArcStartSin = 0.5735764357792654;
constexpr double kArrowHeadTurn = 55.0;
// The "0" stands this far outside the outer circle; labels this far beyond the arrow tip.
constexpr double kZeroMarkDistance = 20.0;
constexpr double kLabelDistance = 15.0;

// Tip at the origin, pointing along the x axis.
const QPolygonF& arrowHeadPolygon()
{
    static const QPolygonF polygon({QPointF(-15, -5), QPointF(0, 0), QPointF(-15, 5)});
    return polygon;
}

// The tip lands on the painter's current origin and points along its x axis, so callers translate
// and rotate first. The fill takes the pen's colour.
void drawArrowHead(QPainter* painter)
{
    painter->save();
    painter->setBrush(QBrush(painter->pen().color(), Qt::SolidPattern));
    painter->drawPolygon(arrowHeadPolygon(), Qt::OddEvenFill);
    painter->restore();
}

} // namespace

Vtl15CegrPhasorDraw::Vtl15CegrPhasorDraw()
    : m_rotation(QLocale().country() == QLocale::UnitedStates ? 0 : kRotationElsewhere)
{
}

Vtl15CegrPhasorDraw::~Vtl15CegrPhasorDraw() = default;

void Vtl15CegrPhasorDraw::rotateRight()
{
    m_rotation = (m_rotation + kQuarterTurn) % kFullTurn;
}

void Vtl15CegrPhasorDraw::rotateLeft()
{
    // The full turn is added first because the value is unsigned and must not drop below zero: 0
    // becomes (0 + 360 - 90) % 360 = 270.
    m_rotation = (m_rotation + kFullTurn - kQuarterTurn) % kFullTurn;
}

void Vtl15CegrPhasorDraw::setLabels(const QVector<QString>& labels)
{
    if (labels != m_labels)
        m_labels = labels;
}

double Vtl15CegrPhasorDraw::radius(const Vtl15CegrCoordinateMatrix& matrix) const
{
    const QRectF& device = matrix.deviceRect();
    // A rectangle of 400 by 300 with the margin of 40 gives (300 - 40) / 2 = 130.
    return (qMin(device.width(), device.height()) - m_margin) * 0.5;
}

void Vtl15CegrPhasorDraw::drawGrid(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix)
{
    if (!painter || !painter->device() || m_spokeCount <= 0 || m_circleCount <= 0)
        return;
    const double r = radius(matrix);
    painter->save();
    painter->translate(matrix.deviceRect().center());
    for (int s = 0; s < m_spokeCount; ++s) {
        // Each spoke starts again from the unturned axes, since its angle is absolute: with 12
        // spokes, number 2 is turned by -60 degrees.
        painter->save();
        painter->rotate(-360.0 / m_spokeCount * s);
        painter->drawLine(QLineF(0, 0, r, 0));
        painter->restore();
    }
    for (int i = 1; i <= m_circleCount; ++i) {
        const double ring = r / m_circleCount * i;
        painter->drawEllipse(QRectF(-ring, -ring, 2 * ring, 2 * ring));
    }
    QPen pen = painter->pen();
    pen.setWidth(kArrowPenWidth);
    painter->setPen(pen);
    // The rotation arrow runs one ring spacing outside the outer circle: radius 120 with 3 circles
    // gives 160.
    const double r2 = r + r / m_circleCount;
    painter->drawArc(QRect(int(-r2), int(-r2), int(2 * r2), int(2 * r2)), kArcStart, kArcSpan);
    painter->translate(r2 * kArcStartCos, -r2 * kArcStartSin);
    // 55 is 90 - 35, which lays the head along the circle's tangent at 35 degrees, pointing
    // clockwise.
    painter->rotate(kArrowHeadTurn);
    drawArrowHead(painter);
    painter->restore();
}

void Vtl15CegrPhasorDraw::drawZeroMark(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix)
{
    if (!painter || !painter->device())
        return;
    painter->save();
    painter->translate(matrix.deviceRect().center());
    // Turning, moving outwards and turning back places the digit in the reference direction yet
    // keeps it upright; a rotation of 270 puts it at the top.
    painter->rotate(m_rotation);
    painter->translate(radius(matrix) + kZeroMarkDistance, 0);
    painter->rotate(-double(m_rotation));
    painter->drawText(QRectF(QPointF(-15, -10), QPointF(14, 9)), Qt::AlignCenter,
                      QLocale().toString(0));
    painter->restore();
}

void Vtl15CegrPhasorDraw::draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                               const Dots& data)
{
    if (!painter || !painter->device())
        return;
    // The comparison below is negated so that NaN is rejected as well, since NaN fails every
    // ordering test.
    const double fullScale = matrix.bounds().height();
    // A value range without height gives no length to any phasor.
    if (!(fullScale > 0) || !std::isfinite(fullScale))
        return;
    const double r = radius(matrix);
    painter->save();
    painter->translate(matrix.deviceRect().center());
    const int clip = int(r);
    painter->setClipRegion(
        QRegion(QRect(QPoint(-clip, -clip), QPoint(clip, clip)), QRegion::Ellipse),
        Qt::ReplaceClip);
    painter->rotate(m_rotation);
    for (int i = 0; i < data.size(); ++i) {
        const Vtl15SmgrDot& dot = data.at(i);
        // The index still advances past a skipped dot, so later phasors keep their own labels.
        if (!std::isfinite(dot.y))
            continue;
        painter->save();
        // An x of 1920 becomes 1920 * 0.0625 = 120 degrees, and a y of half the full scale gives
        // an arrow of half the radius.
        drawPhasor(painter, double(dot.x) * kDegreesPerUnit, dot.y / fullScale * r, r, i);
        painter->restore();
    }
    painter->restore();
}

void Vtl15CegrPhasorDraw::drawPhasor(QPainter* painter, double angle, double length, double radius,
                                     int index) const
{
    painter->rotate(-angle);
    QPen pen = painter->pen();
    pen.setWidth(kArrowPenWidth);
    painter->setPen(pen);
    painter->drawLine(QLineF(0, 0, length, 0));
    painter->save();
    painter->translate(length, 0);
    drawArrowHead(painter);
    painter->restore();

    // An arrow longer than the radius is cut off by the clip, so its label is placed from the
    // outer circle instead of from the hidden tip.
    painter->translate(qMin(radius, length), 0);
    // The label lies beyond the clip circle for long arrows and would be cut off with clipping on.
    painter->setClipping(false);
    painter->translate(kLabelDistance, 0);
    // Cancels both earlier turns: rotation - angle + (angle - rotation) = 0, so the text is
    // horizontal.
    painter->rotate(angle - double(m_rotation));
    // With fewer labels than dots, the remaining phasors are drawn without text.
    if (index < m_labels.size()) {
        const QStaticText text(m_labels.at(index));
        const QSizeF size = text.size();
        painter->drawStaticText(QPointF(-size.width() / 2, -size.height() / 2), text);
    }
    painter->setClipping(true);
}

} // namespace Vtl15
