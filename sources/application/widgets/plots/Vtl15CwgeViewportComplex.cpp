/*
 * Frames a plot viewport with two 64-bit scroll bars, a range chooser above it and an event band
 * below it, and keeps them in step with the shown scene. Scene changes arrive as viewport signals
 * and end in slotSceneDataChanged, which sets the bars with their signals blocked; a bar moved by
 * the user scrolls the viewport through slotTopChanged or slotLeftChanged. A zoom step changes the
 * graph's own zoom object first, then the viewport's span, then the bars. The event band follows
 * the horizontal view through a time-range signal, sent only while the band is switched on.
 */
#include "Vtl15CwgeViewportComplex.h"

#include "Vtl15CwgrRangeModifier.h"

#include "Vtl15CegrGraph.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CwgScrollBar64.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwvEventsHistory.h"

#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGridLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Vtl15 {

namespace {

constexpr double kZoomAnchorCentre = 0.5;
// Between the viewport in row 1 and the horizontal scroll bar in row 3.
constexpr int kEventsHistoryRow = 2;

QGridLayout* bareGrid(QWidget* owner)
{
    // Constructing the grid with the owner installs it as the owner's layout, and the owner
    // deletes it.
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

// The bar over the scene's data on its axis for a view of extent units from value. While the
// scene holds no data there, or the view takes in all of it, the bar is hidden and spans nothing.
void setScrollBar(Vtl15CwgScrollBar64* bar, const std::optional<QPair<qint64, qint64>>& data,
                  qint64 extent, qint64 value, double plotPixels)
{
    if (!bar)
        return;
    // The distance of two ordered edges is exact in unsigned arithmetic, however far apart.
    const quint64 span = data ? quint64(data->second) - quint64(data->first) : 0;
    // A view exactly as large as the data does not scroll: an extent of 1000 over a span of 1000
    // hides the bar.
    const bool scrollable = data && extent >= 0 && quint64(extent) < span;
    const qint64 begin = data ? data->first : 0;
    // The largest value is the one at which the view ends with the data. Data from -100 to 900 has
    // a span of 1000; a view of 200 then scrolls from -100 to 700 and shows 700 to 900 at the end.
    // The negative begin wraps in unsigned arithmetic and wraps back in the sum.
    const qint64 last = scrollable ? qint64(quint64(begin) + (span - quint64(extent))) : begin;
    bar->setVisible(scrollable);
    // The bars' valueChanged is connected to the slots that scroll the viewport. Without the
    // blocker, setting the range or the value here would move the very view the bar is being
    // fitted to.
    const QSignalBlocker blocker(bar);
    bar->setRange64(begin, last);
    bar->setPageStep64(extent);
    bar->setSingleStep64(Vtl15CwgeViewportComplex::scrollSingleStep(extent, plotPixels));
    bar->setValue64(data ? value : begin);
}

} // namespace

Vtl15CwgeViewportComplex::Vtl15CwgeViewportComplex(QWidget* parent)
    : QFrame(parent)
{
    setupLayout();
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance()) {
        styler->applyStyleSheet(this);
        // The print switch of the plot windows enters only children with this mark; without it the
        // parts inside this frame would keep their screen style on paper.
        styler->markChangedForPrint(this);
    }
}

Vtl15CwgeViewportComplex::~Vtl15CwgeViewportComplex() = default;

// Builds a grid of two columns: the range chooser spans both in row 0, the viewport and the
// vertical bar share row 1, the event band is in row 2 and the horizontal bar in row 3. The slots
// are connected once here; what depends on a particular graph is connected in setScene.
void Vtl15CwgeViewportComplex::setupLayout()
{
    m_layout = bareGrid(this);

    m_rangeModifierContainer = new QFrame(this);
    m_rangeModifierContainer->setObjectName(QStringLiteral("ScaleModifierContainer"));
    m_rangeModifier = new Vtl15CwgrRangeModifier(m_rangeModifierContainer);
    new QGridLayout(m_rangeModifierContainer);
    static_cast<QGridLayout*>(m_rangeModifierContainer->layout())->addWidget(m_rangeModifier, 0, 0);
    m_layout->addWidget(m_rangeModifierContainer, 0, 0, 1, 2);
    // The chooser stays hidden until setRangeModifierVisible asks for it.
    m_rangeModifierContainer->hide();

    m_viewport = new Vtl15CwgeViewport(this);
    m_viewport->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_layout->addWidget(m_viewport, 1, 0);

    m_verticalScrollBar = new Vtl15CwgScrollBar64(Qt::Vertical, this);
    // A vertical scroll bar normally has its minimum at the top. Inverted, larger values stand
    // higher, and the second call makes keys and wheel follow that direction.
    m_verticalScrollBar->setInvertedAppearance(true);
    m_verticalScrollBar->setInvertedControls(true);
    m_layout->addWidget(m_verticalScrollBar, 1, 1);

    m_horizontalScrollBar = new Vtl15CwgScrollBar64(Qt::Horizontal, this);
    m_layout->addWidget(m_horizontalScrollBar, 3, 0);

    connect(m_rangeModifier, &Vtl15CwgrRangeModifier::signalSetRangeButtonClicked, this,
            &Vtl15CwgeViewportComplex::signalRangeChanged);
    connect(m_viewport, &Vtl15CwgeViewport::signalSceneChanged, this,
            [this](Vtl15IegeScene* scene, PlotType) { slotSceneChanged(scene); });
    connect(m_viewport, &Vtl15CwgeViewport::signalSceneDataChanged, this,
            &Vtl15CwgeViewportComplex::slotSceneDataChanged);
    connect(m_viewport, &Vtl15CwgeViewport::signalZoomChanged, this,
            &Vtl15CwgeViewportComplex::signalZoomChanged);
    // A turn near the top or bottom edge zooms horizontally, one near a side vertically.
    connect(m_viewport, &Vtl15CwgeViewport::signalVScaleChanged, this,
            &Vtl15CwgeViewportComplex::slotHScaleChanged);
    connect(m_viewport, &Vtl15CwgeViewport::signalHScaleChanged, this,
            &Vtl15CwgeViewportComplex::slotVScaleChanged);
    // A changed plot area alters how many scene units one pixel covers, so the bars' single steps
    // have to be worked out again.
    connect(m_viewport, &Vtl15CwgeViewport::signalViewportBoundChanged, this,
            &Vtl15CwgeViewportComplex::slotUpdateScrollsSingleSteps);
    connect(m_verticalScrollBar, &Vtl15CwgScrollBar64::valueChanged, this,
            &Vtl15CwgeViewportComplex::slotTopChanged);
    connect(m_horizontalScrollBar, &Vtl15CwgScrollBar64::valueChanged, this,
            &Vtl15CwgeViewportComplex::slotLeftChanged);

    // Only this built-in band is connected to the time-range signal here; setEventsHistory does
    // not connect a widget that later takes its place.
    auto* band = new Vtl15CwvEventsHistory(this, 0);
    setEventsHistory(band);
    connect(this, &Vtl15CwgeViewportComplex::signalEventsTimeRangeChanged, band,
            &Vtl15CwvEventsHistory::setTimeRange);
}

Vtl15CegrGraph* Vtl15CwgeViewportComplex::graph() const
{
    // Null also for a scene that is not a graph; the zoom slots and the range chooser then have
    // nothing to work on.
    return m_viewport ? qobject_cast<Vtl15CegrGraph*>(m_viewport->scene()) : nullptr;
}

void Vtl15CwgeViewportComplex::setScene(Vtl15IegeScene* scene, PlotType type)
{
    if (m_rangeModifier && m_boundGraph) {
        // The link is made from SIGNAL and SLOT strings that are matched at run time. Renaming
        // either method still compiles, but this call and the matching connect below then no
        // longer find it.
        disconnect(m_rangeModifier, SIGNAL(signalRangeChanged()), m_boundGraph,
                   SLOT(slotRangeSelectionChanged()));
        // Drops what the old graph was connected to in this widget, so that its later waveform
        // changes no longer rebuild a chooser that belongs to another graph.
        disconnect(m_boundGraph, nullptr, this, nullptr);
    }
    m_boundGraph = nullptr;
    if (m_viewport)
        m_viewport->setScene(scene, type);
    if (Vtl15CegrGraph* g = graph()) {
        m_boundGraph = g;
        if (m_rangeModifier)
            connect(m_rangeModifier, SIGNAL(signalRangeChanged()), g,
                    SLOT(slotRangeSelectionChanged()));
        // The commander regroups its ranges when waveforms come and go: new rows.
        connect(g, &Vtl15CegrGraph::signalQuantityTypeChanged, this,
                &Vtl15CwgeViewportComplex::updateRangeModifier);
        connect(g, &Vtl15CegrGraph::signalWaveformAdded, this,
                &Vtl15CwgeViewportComplex::updateRangeModifier);
        connect(g, &Vtl15CegrGraph::signalWaveformRemoved, this,
                &Vtl15CwgeViewportComplex::updateRangeModifier);
    }
    // Runs after the new graph is bound, so the bars and the chooser start from its present state
    // and not only from its next signal.
    refreshFromScene();
}

bool Vtl15CwgeViewportComplex::isVerticalScrollBarVisible() const
{
    // Asks whether the bar would be seen if this widget were shown, so the answer is also right
    // while the window is still closed. The other visibility queries here work the same way.
    return m_verticalScrollBar && m_verticalScrollBar->isVisibleTo(this);
}

void Vtl15CwgeViewportComplex::setVerticalScrollBarVisible(bool visible)
{
    if (m_verticalScrollBar)
        m_verticalScrollBar->setVisible(visible);
}

bool Vtl15CwgeViewportComplex::isHorizontalScrollBarVisible() const
{
    return m_horizontalScrollBar && m_horizontalScrollBar->isVisibleTo(this);
}

void Vtl15CwgeViewportComplex::setHorizontalScrollBarVisible(bool visible)
{
    if (m_horizontalScrollBar)
        m_horizontalScrollBar->setVisible(visible);
}

bool Vtl15CwgeViewportComplex::isRangeModifierVisible() const
{
    return m_rangeModifierContainer && m_rangeModifierContainer->isVisibleTo(this);
}

void Vtl15CwgeViewportComplex::setRangeModifierVisible(bool visible)
{
    if (m_rangeModifierContainer)
        m_rangeModifierContainer->setVisible(visible);
}

void Vtl15CwgeViewportComplex::setEventsHistory(QWidget* band)
{
    // Without this test, setting the present band again would delete it and then go on using it.
    if (m_eventsHistory == band)
        return;
    // This widget owns its band: the old one is destroyed, and a null argument just removes it.
    delete m_eventsHistory.data();
    m_eventsHistory = band;
    if (!band)
        return;
    band->setParent(this);
    band->hide();
    m_layout->addWidget(band, kEventsHistoryRow, 0);
}

void Vtl15CwgeViewportComplex::showEvents(QObject* source,
                                          const QSharedPointer<Vtl15CpaSelection>& selection)
{
    // A band of another class cannot take an event source; the call then changes nothing, not even
    // the visibility.
    auto* band = qobject_cast<Vtl15CwvEventsHistory*>(m_eventsHistory.data());
    if (!band)
        return;
    band->setEventSource(source, selection);
    setEventsHistoryVisible(true);
}

bool Vtl15CwgeViewportComplex::isEventsHistoryVisible() const
{
    return m_eventsHistory && m_eventsHistory->isVisibleTo(this);
}

void Vtl15CwgeViewportComplex::setEventsHistoryVisible(bool visible)
{
    if (!m_eventsHistory)
        return;
    m_eventsHistory->setVisible(visible);
    // A hidden band is sent no time ranges, so it has to catch up with the present view when it is
    // shown. After hiding, this call returns without sending anything.
    updateEventsHistoryRange();
}

void Vtl15CwgeViewportComplex::setSeparateGraphs(bool separate)
{
    if (m_rangeModifier)
        m_rangeModifier->setSeparateGraphs(separate);
}

void Vtl15CwgeViewportComplex::applySeparateGraphs(bool separate)
{
    if (m_rangeModifier)
        m_rangeModifier->applySeparateGraphs(separate);
}

bool Vtl15CwgeViewportComplex::isSeparateGraphs() const
{
    return m_rangeModifier && m_rangeModifier->isSeparateGraphs();
}

bool Vtl15CwgeViewportComplex::isSplitDisplay() const
{
    return isSeparateGraphs();
}

qint64 Vtl15CwgeViewportComplex::scrollSingleStep(qint64 extent, double plotPixels)
{
    // At least one pixel, so that a plot area without size does not lead to a division by zero.
    const double pixels = std::max(plotPixels, 1.0);
    const double step = std::trunc(double(extent) / pixels * kScrollStepPx);
    // The step is the scene distance covered by kScrollStepPx pixels: an extent of 1000 over 500
    // pixels is 2 units per pixel, times that constant. A closely zoomed view can come out below
    // one unit; the minimum of 1 keeps the bar movable.
    return step < 1.0 ? 1 : qint64(step);
}

void Vtl15CwgeViewportComplex::slotSetRangeModifierVisible(bool bVisible)
{
    setRangeModifierVisible(bVisible);
}

void Vtl15CwgeViewportComplex::slotRangeChanged()
{
    emit signalRangeChanged();
}

void Vtl15CwgeViewportComplex::slotSceneChanged(Vtl15IegeScene* pScene)
{
    // Done before the signal goes out, so receivers already find the bars and the chooser fitted
    // to the new scene.
    refreshFromScene();
    emit signalSceneChanged(pScene);
}

QSizeF Vtl15CwgeViewportComplex::plotPixels() const
{
    if (!m_viewport || !graph())
        return {1.0, 1.0};
    return m_viewport->plotArea().size();
}

void Vtl15CwgeViewportComplex::slotSceneDataChanged(Vtl15IegeScene* pScene)
{
    // Without a scene the bars keep their last state and no signal is sent.
    if (!pScene)
        return;
    if (m_viewport) {
        const QSizeF pixels = plotPixels();
        const Vtl15CmgeRect64 visible = m_viewport->visibleSceneRect();
        setScrollBar(m_verticalScrollBar, pScene->verticalExtent(), m_viewport->visibleHeight(),
                     visible.top(), pixels.height());
        setScrollBar(m_horizontalScrollBar, pScene->horizontalExtent(), m_viewport->visibleWidth(),
                     visible.left(), pixels.width());
    }
    update();
    // The zoom methods call this slot directly, so receivers of this signal also hear about
    // zooming, not only about new data.
    emit signalSceneDataChanged(pScene);
}

void Vtl15CwgeViewportComplex::slotTopChanged(qint64 slValue)
{
    if (!m_viewport)
        return;
    m_viewport->scrollToTop(slValue);
    m_viewport->update();
    update();
}

void Vtl15CwgeViewportComplex::slotLeftChanged(qint64 slValue)
{
    if (!m_viewport)
        return;
    // The view is not scrolled to before the scene's beginning: with a beginning of 100, a value
    // of 40 becomes 100.
    if (Vtl15IegeScene* scene = m_viewport->scene())
        slValue = std::max(slValue, scene->horizontalBegin());
    m_viewport->scrollToLeft(slValue);
    // Has to follow the scrolling, because the band's range is read from the viewport's visible
    // rectangle.
    updateEventsHistoryRange();
    m_viewport->update();
    update();
}

void Vtl15CwgeViewportComplex::wheelZoom(Vtl15IegeScene* scene, int direction, double factor,
                                         bool horizontal)
{
    if (!m_viewport || !scene)
        return;
    auto* g = qobject_cast<Vtl15CegrGraph*>(scene);
    if (!g)
        return;
    // A reference into the graph: the step changes the graph's own zoom state, which
    // slotHZoomChanged and slotVZoomChanged read as well.
    Vtl15CmgZoom& zoom = horizontal ? g->horizontalZoom() : g->verticalZoom();
    // The steps run from the widest span: a step up zooms in.
    if (direction == 1)
        zoom.stepUp();
    else if (direction == -1)
        zoom.stepDown();
    // Any direction other than 1 and -1 leaves the zoom as it is, but its value is still applied.
    // The span must be set before slotSceneDataChanged, which reads the visible size back from the
    // viewport to fit the bars.
    if (horizontal)
        m_viewport->setHorizontalSpan(zoom.value(), factor);
    else
        m_viewport->setVerticalSpan(zoom.value(), factor);
    m_viewport->update();
    slotSceneDataChanged(g);
    if (horizontal)
        updateEventsHistoryRange();
    emit signalZoomChanged();
}

void Vtl15CwgeViewportComplex::slotHScaleChanged(Vtl15IegeScene* pScene, int iDirection,
                                                 double dFactor)
{
    wheelZoom(pScene, iDirection, dFactor, true);
}

void Vtl15CwgeViewportComplex::slotVScaleChanged(Vtl15IegeScene* pScene, int iDirection,
                                                 double dFactor)
{
    wheelZoom(pScene, iDirection, dFactor, false);
}

// Applies a zoom value that has already been changed in the graph. Unlike wheelZoom it does not
// emit signalZoomChanged, so whoever made the change is not called back by it.
void Vtl15CwgeViewportComplex::slotHZoomChanged()
{
    Vtl15CegrGraph* g = graph();
    if (!g)
        return;
    // The viewport needs no check of its own, since graph() is null without one.
    m_viewport->setHorizontalSpan(g->horizontalZoom().value(), kZoomAnchorCentre);
    m_viewport->update();
    slotSceneDataChanged(g);
    updateEventsHistoryRange();
}

void Vtl15CwgeViewportComplex::slotVZoomChanged()
{
    Vtl15CegrGraph* g = graph();
    if (!g)
        return;
    m_viewport->setVerticalSpan(g->verticalZoom().value(), kZoomAnchorCentre);
    m_viewport->update();
    slotSceneDataChanged(g);
}

void Vtl15CwgeViewportComplex::slotUpdateScrollsSingleSteps()
{
    if (!m_viewport || !graph())
        return;
    const QSizeF pixels = plotPixels();
    if (m_verticalScrollBar) {
        // Only the steps change here; the range and the position of the bars stay, as they do not
        // depend on the pixel size.
        const QSignalBlocker blocker(m_verticalScrollBar);
        m_verticalScrollBar->setSingleStep64(
            scrollSingleStep(m_viewport->visibleHeight(), pixels.height()));
    }
    if (m_horizontalScrollBar) {
        const QSignalBlocker blocker(m_horizontalScrollBar);
        m_horizontalScrollBar->setSingleStep64(
            scrollSingleStep(m_viewport->visibleWidth(), pixels.width()));
    }
}

void Vtl15CwgeViewportComplex::refreshFromScene()
{
    if (!m_viewport)
        return;
    slotSceneDataChanged(m_viewport->scene());
    updateRangeModifier();
}

void Vtl15CwgeViewportComplex::updateRangeModifier()
{
    if (!m_rangeModifier)
        return;
    Vtl15CegrGraph* g = graph();
    Vtl15CmgrVerticalRangeCommander* commander = g ? g->verticalRangeCommander() : nullptr;
    if (!commander) {
        // The ranges go before the commander, and below the commander is set before the ranges, so
        // the chooser is not left holding ranges without a commander.
        m_rangeModifier->setRanges(nullptr);
        m_rangeModifier->setCommander(nullptr);
        return;
    }
    m_rangeModifier->setCommander(commander);
    // The chooser gets a pointer to the commander's own ranges, not to a local copy, so the
    // commander has to outlive that use.
    m_rangeModifier->setRanges(&commander->ranges(), commander);
}

void Vtl15CwgeViewportComplex::updateEventsHistoryRange()
{
    if (!m_viewport || !isEventsHistoryVisible())
        return;
    const Vtl15CmgeRect64 visible = m_viewport->visibleSceneRect();
    // Times are unsigned, and a negative scene position would turn into a huge one. A view from
    // -50 to 200 is reported as 0 to 200, and one that lies wholly below zero as 0 to 0.
    Vtl15CmtDateTime from(quint64(std::max<qint64>(visible.left(), 0)));
    const Vtl15CmtDateTime to(quint64(std::max<qint64>(visible.right(), 0)));
    if (to < from) {
        qWarning().nospace() << " rFrom:" << from << ">"
                             << " rTo:" << to;
        // A reversed pair is logged and reduced to an empty range at its end, so the range sent is
        // always in order.
        from = to;
    }
    emit signalEventsTimeRangeChanged(Vtl15CmtDateTimeRange(from, to));
}

} // namespace Vtl15
