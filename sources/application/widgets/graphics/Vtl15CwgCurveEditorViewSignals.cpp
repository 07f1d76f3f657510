/*
 * Maps a curve of points normalised to 0..1 onto the widget's plot area and back, so that mouse,
 * tool tip and painting share one geometry. A pointer position passes through normalised to find
 * the nearest point, and isNearPoint then checks the distance in pixels. The selected index lives
 * in the curve set: a press or a menu slot changes it, a drag and the painting read it from there.
 * Without a set the scales are still painted and nothing can be edited.
 */
#include "Vtl15CwgCurveEditorViewSignals.h"

#include "CurveEditorPainting.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrHorizontalScalePainter.h"
#include "Vtl15CegrVerticalScalePainter.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgrCurveSetSignals.h"
#include "Vtl15MeasureUnitKey.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kFrequencyQuantity = 5;
constexpr int kLinearScale = 0;
constexpr int kLogarithmicScale = 1;
// The curve's frequencies are in microhertz, so 50000000 reads as 50 Hz.
constexpr double kMicrohertzPerHertz = 1e6;
constexpr int kLevelDigits = 6;

} // namespace

Vtl15CwgCurveEditorViewSignals::Vtl15CwgCurveEditorViewSignals(QWidget* parent)
    : QFrame(parent)
    , m_curvePen(curveEditorPen())
    , m_selectionColor(curveEditorSelectionColor())
    , m_horizontalScalePainter(std::make_unique<Vtl15CegrHorizontalScalePainter>(0, 0))
    , m_verticalScalePainter(std::make_unique<Vtl15CegrVerticalScalePainter>())
{
    m_verticalScalePainter->setTitle(tr("% Un"));
    m_verticalScalePainter->setMargins(50, 0, 0, 0);
    m_horizontalScalePainter->setMargins(60, 20, 60, 50);
    setAttribute(Qt::WA_MouseTracking);
    // In microhertz: 0.001 Hz to 100 Hz.
    setHorizontalRange(Vtl15CmgrInt64Range(1000, 100000000));
    setVerticalRange(Vtl15CmgrDoubleRange(0, 10));
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
}

// Defined here, where the scale painters are complete types, because unique_ptr needs that to
// delete them.
Vtl15CwgCurveEditorViewSignals::~Vtl15CwgCurveEditorViewSignals() = default;

void Vtl15CwgCurveEditorViewSignals::setCurveSet(Vtl15CmgrCurveSetSignals* set)
{
    // The old set has to be let go first, or its selections would still be relayed. Setting the
    // same set again also leaves just one connection.
    if (m_curveSet)
        disconnect(m_curveSet, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)), this,
                   SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
    m_curveSet = set;
    if (set != nullptr)
        connect(set, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)), this,
                SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
    emit signalPointSelected(nullptr, -1);
    update();
}

// Announces even an unchanged range, so a directly connected slot that always sets the range again
// would recurse.
void Vtl15CwgCurveEditorViewSignals::setHorizontalRange(const Vtl15CmgrInt64Range& range)
{
    m_horizontalRange = range;
    emit signalHorizontalRangeChanged();
    update();
}

void Vtl15CwgCurveEditorViewSignals::setVerticalRange(const Vtl15CmgrDoubleRange& range)
{
    m_verticalRange = range;
    emit signalVerticalRangeChanged();
    update();
}

void Vtl15CwgCurveEditorViewSignals::setMargins(const QMargins& margins)
{
    m_margins = margins;
    update();
}

int Vtl15CwgCurveEditorViewSignals::plotWidth() const
{
    return width() - m_margins.left() - m_margins.right();
}

int Vtl15CwgCurveEditorViewSignals::plotHeight() const
{
    return height() - m_margins.top() - m_margins.bottom();
}

QRect Vtl15CwgCurveEditorViewSignals::plotArea() const
{
    return QRect(m_margins.left(), m_margins.top(), plotWidth(), plotHeight());
}

Vtl15CegrCoordinateMatrix Vtl15CwgCurveEditorViewSignals::coordinateMatrix() const
{
    return curveEditorMatrix(plotArea(), m_horizontalRange, m_verticalRange);
}

QString Vtl15CwgCurveEditorViewSignals::toolTipText(const Vtl15ImgrCurve* curve, int index) const
{
    qint64 microhertz = 0;
    double level = 0;
    if (curve == nullptr
        || !curvePointToScene(coordinateMatrix(), *curve, index, &microhertz, &level))
        return QString();
    const double hertz = double(microhertz) / kMicrohertzPerHertz;
    // All four texts go into one arg call, because chained calls could take a percent sign in an
    // inserted text for a placeholder.
    return tr("Signal: %1%2\nThreshold: %3%4")
        .arg(engineeringNumber(hertz), engineeringUnit(MeasureUnitKey::Unit_Hertz, hertz),
             QLocale().toString(level, 'g', kLevelDigits),
             engineeringUnit(MeasureUnitKey::Unit_Percent, level));
}

QMenu* Vtl15CwgCurveEditorViewSignals::createContextMenu(QWidget* parent)
{
    if (!m_curveSet)
        return nullptr;
    const int i = m_curveSet->selectedIndex();
    const int n = m_curveSet->curve().pointCount();
    auto* menu = new QMenu(parent);
    if (i != 0)
        menu->addAction(tr("Previous point"), this, SLOT(slotPreviousPoint()));
    // With 5 points, index 4 gets no next action; with none selected, index -1 gets one that leads
    // to point 0.
    if (i != n - 1)
        menu->addAction(tr("Next point"), this, SLOT(slotNextPoint()));
    return menu;
}

void Vtl15CwgCurveEditorViewSignals::slotPreviousPoint()
{
    if (m_curveSet)
        selectAndAnnounce(m_curveSet->selectedIndex() - 1);
}

void Vtl15CwgCurveEditorViewSignals::slotNextPoint()
{
    if (m_curveSet)
        selectAndAnnounce(m_curveSet->selectedIndex() + 1);
}

// The callers have checked that a set is present. No repaint is requested here; contextMenuEvent
// does that once the menu closes.
void Vtl15CwgCurveEditorViewSignals::selectAndAnnounce(int index)
{
    // "Previous" with nothing selected offers no point to go to.
    if (index < 0 || index >= m_curveSet->curve().pointCount())
        return;
    m_curveSet->select(index);
    emit signalPointSelected(&m_curveSet->curve(), index);
}

bool Vtl15CwgCurveEditorViewSignals::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (m_curveSet) {
        int index = -1;
        m_curveSet->findNearestPoint(normalised(help->pos()), &index, nullptr);
        if (isNearPoint(help->pos(), index)) {
            QToolTip::showText(help->globalPos(), toolTipText(&m_curveSet->curve(), index), this);
        } else {
            // The nearest point can still be far from the pointer. Ignoring the event then passes
            // the tool tip request on to the parent widget.
            QToolTip::hideText();
            event->ignore();
        }
    }
    return true;
}

void Vtl15CwgCurveEditorViewSignals::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || !isInPlotArea(event->pos())) {
        event->ignore();
        return;
    }
    if (m_curveSet) {
        int index = -1;
        m_curveSet->findNearestPoint(normalised(event->pos()), &index, nullptr);
        // A press away from the points clears the selection, so a drag that follows moves nothing.
        m_curveSet->select(isNearPoint(event->pos(), index) ? index : -1);
    }
    update();
}

void Vtl15CwgCurveEditorViewSignals::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves with no button held, which end here. A drag that leaves
    // the plot area leaves the point at its last level.
    if (event->buttons() != Qt::LeftButton || !isInPlotArea(event->pos())) {
        event->ignore();
        return;
    }
    if (!m_curveSet) {
        update();
        return;
    }
    const int index = m_curveSet->selectedIndex();
    Vtl15CmgrCurveSignals& curve = m_curveSet->curve();
    if (index < 0 || index >= curve.pointCount())
        return;
    // Only the level follows the pointer: a threshold belongs to its frequency.
    const double y = std::max(1.0 - double(event->pos().y() - m_margins.top()) / plotHeight(), 0.0);
    // A pointer 50 px below the top of a plot 200 px high gives 1 - 50 / 200 = 0.75.
    curve.point(index).setY(float(y));
    emit signalPointSelected(&curve, index);
    update();
}

void Vtl15CwgCurveEditorViewSignals::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (m_curveSet) {
        painter.save();
        // The curve is drawn relative to the plot's corner. The scales need the shift undone,
        // because their matrix comes from plotArea, which already includes the margins.
        painter.translate(m_margins.left(), m_margins.top());
        paintLinedCurve(&painter, m_curveSet->curve(), m_curvePen, m_selectionColor, plotWidth(),
                        plotHeight(), m_curveSet->selectedIndex());
        painter.restore();
    }
    const Vtl15CegrCoordinateMatrix matrix = coordinateMatrix();
    m_horizontalScalePainter->paint(&painter, matrix, kFrequencyQuantity, kLogarithmicScale, true,
                                    true);
    m_verticalScalePainter->paint(&painter, matrix, kLinearScale, true, true);
}

void Vtl15CwgCurveEditorViewSignals::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = createContextMenu(this)) {
        // exec returns once the menu has closed and the chosen slot has run, so the repaint below
        // shows the new selection.
        menu->exec(event->globalPos());
        delete menu;
        update();
    }
}

bool Vtl15CwgCurveEditorViewSignals::isInPlotArea(const QPoint& position) const
{
    // Both edges count: at width 400 with margins 50 and 10, x from 50 to 390 is inside and
    // normalises to 0 to 1.
    return position.x() >= m_margins.left() && position.x() <= width() - m_margins.right()
        && position.y() >= m_margins.top() && position.y() <= height() - m_margins.bottom();
}

QPointF Vtl15CwgCurveEditorViewSignals::normalised(const QPoint& position) const
{
    // Widget y grows downwards and levels grow upwards, hence the subtraction from 1. The tool tip
    // lookup also passes positions outside the plot area, so results can leave 0..1.
    return {double(position.x() - m_margins.left()) / plotWidth(),
            1.0 - double(position.y() - m_margins.top()) / plotHeight()};
}

bool Vtl15CwgCurveEditorViewSignals::isNearPoint(const QPoint& position, int index) const
{
    if (!m_curveSet || index < 0)
        return false;
    const Vtl15CmgrCurvePoint& point = m_curveSet->curve().pointAt(index);
    // Measured in pixels, so the reach is the same along both axes whatever the plot's
    // proportions. With left margin 50 and plot width 340, a point at x 0.5 lies at pixel 220.
    const double dx = position.x() - (m_margins.left() + double(point.x()) * plotWidth());
    const double dy = position.y() - (m_margins.top() + (1.0 - double(point.y())) * plotHeight());
    return std::sqrt(dx * dx + dy * dy) < kCurveHitRadiusPx;
}

} // namespace Vtl15
