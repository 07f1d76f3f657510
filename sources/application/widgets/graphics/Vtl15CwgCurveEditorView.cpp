/*
 * Draws the upper and lower curve of the ANSI or CBEMA set and lets the user move their points.
 * Points are stored normalised, with y pointing up; normalised() brings mouse positions into that
 * space, and coordinateMatrix() serves the conversion to time and voltage. Input goes through
 * shownSet, then findNearestPoint and isNearPoint to select, and placeSelectedPoint to move. Edits
 * change the curves of the limits object in place, and signalPointSelected tells the bar. The
 * context menu edits ANSI curves only.
 */
#include "Vtl15CwgCurveEditorView.h"

#include "CurveEditorPainting.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrHorizontalScalePainter.h"
#include "Vtl15CegrVerticalScalePainter.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15MeasureUnitKey.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kTimeQuantity = 2;
constexpr int kLinearScale = 0;
constexpr int kLogarithmicScale = 1;
constexpr double kNanosecondsPerSecond = 1e9;
// Significant digits of the voltage read-out (the general notation's default).
constexpr int kVoltageDigits = 6;

// Crossed bounds still give a defined result: clamped(5, 8, 3) takes min(5, 3) = 3, then max(3, 8)
// = 8.
template <typename T>
T clamped(T value, T low, T high)
{
    // The upper bound first: where the bounds cross, the lower one wins.
    return std::max(std::min(value, high), low);
}

} // namespace

Vtl15CwgCurveEditorView::Vtl15CwgCurveEditorView(QWidget* parent)
    : QFrame(parent)
    , m_curvePen(curveEditorPen())
    , m_selectionColor(curveEditorSelectionColor())
    , m_horizontalScalePainter(std::make_unique<Vtl15CegrHorizontalScalePainter>(0, 0))
    , m_verticalScalePainter(std::make_unique<Vtl15CegrVerticalScalePainter>())
{
    m_verticalScalePainter->setTitle(QStringLiteral("[%]"));
    m_verticalScalePainter->setMargins(50, 0, 0, 0);
    m_horizontalScalePainter->setMargins(60, 20, 60, 50);
    // Moves now arrive without a button held too; mouseMoveEvent drops those by its button test.
    setAttribute(Qt::WA_MouseTracking);
    // Nobody can be connected yet, so the signals of these two setters go unheard. An owner whose
    // other widgets follow the ranges has to set them again.
    setHorizontalRange(Vtl15CmgrInt64Range(1000000, 100000000000));
    setVerticalRange(Vtl15CmgrDoubleRange(0, 300));
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
}

Vtl15CwgCurveEditorView::~Vtl15CwgCurveEditorView() = default;

void Vtl15CwgCurveEditorView::setCurveLimits(Vtl15CmgrCurveLimits* limits)
{
    // Without this the old limits' selections would still be forwarded, and setting the same
    // limits twice would report each selection twice.
    if (m_curveLimits)
        disconnect(m_curveLimits, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)), this,
                   SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
    m_curveLimits = limits;
    if (limits != nullptr)
        connect(limits, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)), this,
                SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
    // A listener may still show a point of the previous limits; the null curve makes the bar
    // disable its boxes.
    emit signalPointSelected(nullptr, -1);
    update();
}

void Vtl15CwgCurveEditorView::setHorizontalRange(const Vtl15CmgrInt64Range& range)
{
    // Stored before the signal, because the bar reads the range back from the view while handling
    // it.
    m_horizontalRange = range;
    emit signalHorizontalRangeChanged();
    update();
}

void Vtl15CwgCurveEditorView::setVerticalRange(const Vtl15CmgrDoubleRange& range)
{
    m_verticalRange = range;
    emit signalVerticalRangeChanged();
    update();
}

void Vtl15CwgCurveEditorView::setMargins(const QMargins& margins)
{
    m_margins = margins;
    update();
}

int Vtl15CwgCurveEditorView::plotWidth() const
{
    return width() - m_margins.left() - m_margins.right();
}

int Vtl15CwgCurveEditorView::plotHeight() const
{
    return height() - m_margins.top() - m_margins.bottom();
}

QRect Vtl15CwgCurveEditorView::plotArea() const
{
    return QRect(m_margins.left(), m_margins.top(), plotWidth(), plotHeight());
}

Vtl15CegrCoordinateMatrix Vtl15CwgCurveEditorView::coordinateMatrix() const
{
    // Built anew from the current size, margins and ranges, so a matrix should not be kept across
    // a resize or a range change.
    return curveEditorMatrix(plotArea(), m_horizontalRange, m_verticalRange);
}

QString Vtl15CwgCurveEditorView::toolTipText(const Vtl15ImgrCurve* curve, int index) const
{
    qint64 nanoseconds = 0;
    double voltage = 0;
    if (curve == nullptr
        || !curvePointToScene(coordinateMatrix(), *curve, index, &nanoseconds, &voltage))
        return QString();
    const double seconds = double(nanoseconds) / kNanosecondsPerSecond;
    // The four texts go in with one arg call, so a percent sign inside an inserted text is not
    // taken for a placeholder.
    return tr("Time: %1%2\nVoltage: %3%4")
        .arg(engineeringNumber(seconds), engineeringUnit(MeasureUnitKey::Unit_Second, seconds),
             QLocale().toString(voltage, 'g', kVoltageDigits),
             engineeringUnit(MeasureUnitKey::Unit_Percent, voltage));
}

// Null without limits or for a curve type other than these two. The result points into the limits
// and must not be kept beyond them.
Vtl15ImgrCurveSet* Vtl15CwgCurveEditorView::shownSet() const
{
    if (!m_curveLimits)
        return nullptr;
    if (m_curveType == kCurveTypeANSI)
        return &m_curveLimits->ansi();
    if (m_curveType == kCurveTypeCBEMA)
        return &m_curveLimits->cbema();
    return nullptr;
}

// Moves the selected point as near to the normalised target as its curve's rules allow. Going
// right, an upper curve may not rise and a lower one may not fall, and the points keep their order
// in x. It neither emits nor repaints; mouseMoveEvent and the bar's applyTarget see to that
// afterwards.
void Vtl15CwgCurveEditorView::placeSelectedPoint(double nx, double ny)
{
    Vtl15ImgrCurveSet* set = shownSet();
    if (set == nullptr || set->selectedCurve() == nullptr)
        return;
    Vtl15ImgrCurve* curve = set->selectedCurve();
    const int i = set->selectedIndex();
    const int n = curve->pointCount();
    // A selection left behind by a replaced curve may name a point it no longer has.
    if (i < 0 || i >= n)
        return;
    const bool upper = curve == &set->upperCurve();
    Vtl15CmgrCurvePoint& point = curve->point(i);

    if (m_curveType == kCurveTypeANSI) {
        // The first point slides along x only, up to its right neighbour, or up to 1 if it is
        // alone.
        if (i == 0) {
            const double bound = n >= 2 ? double(curve->pointAt(1).x()) : 1.0;
            point.setX(float(clamped(nx, 0.0, bound)));
        } else if (i == n - 1) {
            // The last point moves in height only. The neighbour's bound is applied after the
            // curve's own limits and so wins: with limits 0.4 to 0.9 and a previous y of 0.7, an
            // upper target of 0.8 ends at 0.7.
            const double v = clamped(ny, curve->lastYMin(), curve->lastYMax());
            const double previous = curve->pointAt(i - 1).y();
            point.setY(float(upper ? std::min(v, previous) : std::max(v, previous)));
        } else {
            const Vtl15CmgrCurvePoint& left = curve->pointAt(i - 1);
            const Vtl15CmgrCurvePoint& right = curve->pointAt(i + 1);
            // Equal x values are allowed, so two ANSI points can stand one above the other.
            point.setX(clamped(float(nx), left.x(), right.x()));
            // On an upper curve between neighbours at 0.8 and 0.5, a target of 0.9 gives
            // min(max(0.9, 0.5), 0.8) = 0.8. On a lower curve the left neighbour is the floor and
            // the right one the ceiling.
            const double y = upper ? std::min(std::max(ny, double(right.y())), double(left.y()))
                                   : std::max(std::min(ny, double(right.y())), double(left.y()));
            point.setY(float(y));
        }
        return;
    }

    // The hyperbola needs its three points: a curve without them is not edited.
    if (n < 3)
        return;
    const double x0 = curve->pointAt(0).x();
    const double x1 = curve->pointAt(1).x();
    const double x2 = curve->pointAt(2).x();
    const double y0 = curve->pointAt(0).y();
    const double y1 = curve->pointAt(1).y();
    const double y2 = curve->pointAt(2).y();
    // Along x only, stopping kCbemaEpsilon short of the middle point.
    if (i == 0) {
        point.setX(float(clamped(nx, 0.0, x1 - kCbemaEpsilon)));
    } else if (i == 1) {
        // The middle point alone moves both ways. It is held kCbemaEpsilon away from both
        // neighbours in x and in y, unlike ANSI points, which may meet.
        point.setX(float(clamped(nx, x0 + kCbemaEpsilon, x2 - kCbemaEpsilon)));
        const double y = upper ? std::min(std::max(ny, y2 + kCbemaEpsilon), y0 - kCbemaEpsilon)
                               : std::max(std::min(ny, y2 - kCbemaEpsilon), y0 + kCbemaEpsilon);
        point.setY(float(y));
    } else if (i == 2) {
        // In height only; as with ANSI, the neighbour's bound comes after the curve's limits.
        const double v = clamped(ny, curve->lastYMin(), curve->lastYMax());
        point.setY(
            float(upper ? std::min(v, y1 - kCbemaEpsilon) : std::max(v, y1 + kCbemaEpsilon)));
    }
}

// Null without limits, for another curve type or without a selection. The index is written only on
// success and is not checked against the point count here, so callers start it at -1 and test it
// themselves.
Vtl15ImgrCurveWithLines* Vtl15CwgCurveEditorView::selectedAnsiCurve(int* index) const
{
    if (!m_curveLimits || m_curveType != kCurveTypeANSI)
        return nullptr;
    Vtl15CmgrCurveSetANSI& set = m_curveLimits->ansi();
    auto* curve = dynamic_cast<Vtl15ImgrCurveWithLines*>(set.selectedCurve());
    if (curve != nullptr)
        *index = set.selectedIndex();
    return curve;
}

// The caller owns the menu; null means that no ANSI curve has a selected point. The entries depend
// on the position: the first point can be neither removed nor copied, and the last one cannot be
// removed.
QMenu* Vtl15CwgCurveEditorView::createContextMenu(QWidget* parent)
{
    int i = -1;
    Vtl15ImgrCurveWithLines* curve = selectedAnsiCurve(&i);
    if (curve == nullptr)
        return nullptr;
    const int n = curve->pointCount();
    auto* menu = new QMenu(parent);
    if (i != 0)
        menu->addAction(tr("Previous point"), this, SLOT(slotPreviousPoint()));
    if (i != n - 1)
        menu->addAction(tr("Next point"), this, SLOT(slotNextPoint()));
    if (i != 0) {
        menu->addAction(tr("Add point"), this, SLOT(slotAddPoint()));
        if (i != n - 1)
            menu->addAction(tr("Remove point"), this, SLOT(slotRemovePoint()));
        QMenu* connection = menu->addMenu(tr("Connection type"));
        const int type = curve->lineAt(i - 1).type();
        QAction* manhattan =
            connection->addAction(tr("Manhattan"), this, SLOT(slotChangeLineTypeManhattan()));
        manhattan->setCheckable(true);
        manhattan->setChecked(type == Vtl15CmgrCurveLine::LineType_Manhattan);
        QAction* line = connection->addAction(tr("Line"), this, SLOT(slotChangeLineTypeLine()));
        line->setCheckable(true);
        line->setChecked(type == Vtl15CmgrCurveLine::LineType_Line);
    }
    return menu;
}

void Vtl15CwgCurveEditorView::slotRemovePoint()
{
    int i = -1;
    Vtl15ImgrCurveWithLines* curve = selectedAnsiCurve(&i);
    // Keeping the first and the last point keeps one line fewer than points.
    if (curve == nullptr || i <= 0 || i >= curve->pointCount() - 1)
        return;
    curve->removePoint(i);
    curve->removeLine(i);
    // Index i now names the point that followed, which exists because the last point is not
    // removable.
    emit signalPointSelected(curve, i);
}

void Vtl15CwgCurveEditorView::slotAddPoint()
{
    int i = -1;
    Vtl15ImgrCurveWithLines* curve = selectedAnsiCurve(&i);
    // The copy is joined to the point on its left like the point it copies, so there must be one.
    if (curve == nullptr || i <= 0 || i >= curve->pointCount())
        return;
    curve->duplicatePoint(i);
    curve->duplicateLine(i - 1);
    // The index stays. Copying the last of points 0 to 3 leaves index 3 selected, now a middle
    // point of five that can be dragged in both directions.
    emit signalPointSelected(curve, i);
}

void Vtl15CwgCurveEditorView::slotPreviousPoint()
{
    int i = -1;
    Vtl15ImgrCurveWithLines* curve = selectedAnsiCurve(&i);
    // No wrap-around: at the first point nothing changes and nothing is emitted.
    if (curve == nullptr || i <= 0)
        return;
    Vtl15CmgrCurveSetANSI& set = m_curveLimits->ansi();
    set.select(curve, i - 1);
    emit signalPointSelected(set.selectedCurve(), set.selectedIndex());
}

void Vtl15CwgCurveEditorView::slotNextPoint()
{
    int i = -1;
    Vtl15ImgrCurveWithLines* curve = selectedAnsiCurve(&i);
    if (curve == nullptr || i >= curve->pointCount() - 1)
        return;
    Vtl15CmgrCurveSetANSI& set = m_curveLimits->ansi();
    set.select(curve, i + 1);
    emit signalPointSelected(set.selectedCurve(), set.selectedIndex());
}

void Vtl15CwgCurveEditorView::slotChangeLineTypeManhattan()
{
    setLineType(Vtl15CmgrCurveLine::LineType_Manhattan);
}

void Vtl15CwgCurveEditorView::slotChangeLineTypeLine()
{
    setLineType(Vtl15CmgrCurveLine::LineType_Line);
}

void Vtl15CwgCurveEditorView::setLineType(int type)
{
    int i = -1;
    Vtl15ImgrCurveWithLines* curve = selectedAnsiCurve(&i);
    if (curve == nullptr || i <= 0 || i - 1 >= curve->lineCount())
        return;
    // Neither emits nor repaints; contextMenuEvent repaints once the menu has closed.
    curve->line(i - 1).setType(type);
}

bool Vtl15CwgCurveEditorView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (Vtl15ImgrCurveSet* set = shownSet()) {
        Vtl15ImgrCurve* curve = nullptr;
        int index = -1;
        set->findNearestPoint(normalised(help->pos()), &curve, &index, nullptr);
        if (isNearPoint(help->pos(), curve, index)) {
            QToolTip::showText(help->globalPos(), toolTipText(curve, index), this);
        } else {
            // No point within reach: a tip still showing is closed and the event is marked as
            // unused.
            QToolTip::hideText();
            event->ignore();
        }
    }
    return true;
}

void Vtl15CwgCurveEditorView::mousePressEvent(QMouseEvent* event)
{
    // The left button must be the only one held; otherwise the selection stays as it is.
    if (event->buttons() != Qt::LeftButton || !isInPlotArea(event->pos())) {
        event->ignore();
        return;
    }
    if (Vtl15ImgrCurveSet* set = shownSet()) {
        Vtl15ImgrCurve* curve = nullptr;
        int index = -1;
        set->findNearestPoint(normalised(event->pos()), &curve, &index, nullptr);
        // A press away from the points clears the selection. Nothing is emitted here: listeners
        // hear of it through the limits' signal, which setCurveLimits forwards.
        if (isNearPoint(event->pos(), curve, index))
            set->select(curve, index);
        else
            set->select(nullptr, -1);
    }
    update();
}

void Vtl15CwgCurveEditorView::mouseMoveEvent(QMouseEvent* event)
{
    // A drag halts while the pointer is outside the plot area and goes on when it returns with the
    // button still held.
    if (event->buttons() != Qt::LeftButton || !isInPlotArea(event->pos())) {
        event->ignore();
        return;
    }
    Vtl15ImgrCurveSet* set = shownSet();
    if (set != nullptr && set->selectedCurve() != nullptr) {
        const QPointF target = normalised(event->pos());
        placeSelectedPoint(target.x(), target.y());
        // Sent at each move although the index stays the same, so that the bar shows where the
        // point landed after clamping.
        emit signalPointSelected(set->selectedCurve(), set->selectedIndex());
    }
    update();
}

void Vtl15CwgCurveEditorView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (m_curveLimits && m_curveType == kCurveTypeANSI) {
        const Vtl15CmgrCurveSetANSI& set = m_curveLimits->ansi();
        for (const Vtl15CmgrCurveANSI* curve : {&set.upperCurve(), &set.lowerCurve()}) {
            painter.save();
            // Curve painting counts from the corner of the plot area. Save and restore keep this
            // shift from adding up for the second curve.
            painter.translate(m_margins.left(), m_margins.top());
            const int selected = set.selectedCurve() == curve ? set.selectedIndex() : -1;
            paintLinedCurve(&painter, *curve, m_curvePen, m_selectionColor, plotWidth(),
                            plotHeight(), selected);
            painter.restore();
        }
    } else if (m_curveLimits && m_curveType == kCurveTypeCBEMA) {
        const Vtl15CmgrCurveSetCBEMA& set = m_curveLimits->cbema();
        for (const Vtl15CmgrCurveCBEMA* curve : {&set.upperCurve(), &set.lowerCurve()}) {
            painter.save();
            painter.translate(m_margins.left(), m_margins.top());
            paintCbemaCurve(&painter, *curve, set);
            painter.restore();
        }
    }
    const Vtl15CegrCoordinateMatrix matrix = coordinateMatrix();
    // The scales are painted over the curves with the unshifted painter, because the matrix comes
    // from plotArea, which already includes the margins.
    m_horizontalScalePainter->paint(&painter, matrix, kTimeQuantity, kLogarithmicScale, true, true);
    m_verticalScalePainter->paint(&painter, matrix, kLinearScale, true, true);
}

void Vtl15CwgCurveEditorView::paintCbemaCurve(QPainter* painter, const Vtl15ImgrCurve& curve,
                                              const Vtl15ImgrCurveSet& set) const
{
    painter->setPen(m_curvePen);
    const QVector<QPointF> samples = cbemaCurveSamples(curve);
    if (!samples.isEmpty()) {
        QPainterPath path;
        // Pixels count downwards, hence 1 - y: a y of 0.75 on a plot 400 pixels high lies 100
        // pixels below its top.
        path.moveTo(samples.first().x() * plotWidth(), (1 - samples.first().y()) * plotHeight());
        for (int k = 1; k < samples.size(); ++k)
            path.lineTo(samples.at(k).x() * plotWidth(), (1 - samples.at(k).y()) * plotHeight());
        // A brush left on the painter would fill the open path.
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    }
    painter->save();
    for (int i = 0; i < curve.pointCount(); ++i) {
        const Vtl15CmgrCurvePoint& point = curve.pointAt(i);
        paintCurveMarker(
            painter,
            QPointF(double(point.x()) * plotWidth(), (1.0 - double(point.y())) * plotHeight()),
            set.isSelected(&curve, i), m_selectionColor, plotWidth(), plotHeight());
    }
    painter->restore();
}

void Vtl15CwgCurveEditorView::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = createContextMenu(this)) {
        // Returns after the menu has closed and the chosen slot has run, so the menu can be
        // deleted and the repaint below shows the edit.
        menu->exec(event->globalPos());
        delete menu;
    }
    update();
}

bool Vtl15CwgCurveEditorView::isInPlotArea(const QPoint& position) const
{
    // The far edges count as inside, so a point can be dragged to exactly 1: at width() minus the
    // right margin, normalised divides plotWidth() by itself.
    return position.x() >= m_margins.left() && position.x() <= width() - m_margins.right()
        && position.y() >= m_margins.top() && position.y() <= height() - m_margins.bottom();
}

QPointF Vtl15CwgCurveEditorView::normalised(const QPoint& position) const
{
    // Not clamped: positions outside the plot area give values below 0 or above 1.
    return {double(position.x() - m_margins.left()) / plotWidth(),
            1.0 - double(position.y() - m_margins.top()) / plotHeight()};
}

bool Vtl15CwgCurveEditorView::isNearPoint(const QPoint& position, const Vtl15ImgrCurve* curve,
                                          int index) const
{
    // Callers start their search with null and -1, so a search that finds nothing ends here.
    if (curve == nullptr || index < 0)
        return false;
    const Vtl15CmgrCurvePoint& point = curve->pointAt(index);
    // Measured in pixels, so the reach is a circle on the screen whatever the plot's proportions.
    const double dx = position.x() - (m_margins.left() + double(point.x()) * plotWidth());
    const double dy = position.y() - (m_margins.top() + (1.0 - double(point.y())) * plotHeight());
    return std::sqrt(dx * dx + dy * dy) < kCurveHitRadiusPx;
}

} // namespace Vtl15
