/*
 * Couples a plot viewport with two 64-bit scroll bars, a zoom ladder per axis and the plot
 * buttons. attachGraph puts a scene into the viewport, rebuilds the ladders and takes the world
 * rectangle, against which the bar positions are then measured. Control runs both ways: viewport
 * signals step the ladders or refresh the bars, and a moved bar scrolls the viewport. Code that
 * refreshes the bars blocks their signals, so that the two directions don't drive each other. A
 * world rectangle whose far edge lies before its near edge marks an axis without data.
 */
#include "IPlotWithZoomAndScrollBars.h"

#include "PlotScrollBar.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15IegeScene.h"
#include "ZulCwmButton.h"
#include "ZulResources.h"
#include "ui_IPlotWithZoomAndScrollBars.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGridLayout>

#include <cmath>
#include <limits>

namespace Zul {

namespace {

constexpr double kZoomAnchor = 0.5;

// The share of the way from the bar's minimum to its far end that its value has gone; 0 for a
// bar without room.
double scrolledShare(const PlotScrollBar* bar)
{
    // Summed as doubles, because 64-bit positions can add up beyond the qint64 range. With a world
    // from 0 to 1000 and 250 of it visible, the bar has maximum 750 and page step 250, so the room
    // is 1000.
    const double room =
        double(bar->maximum64()) + double(bar->pageStep64()) - double(bar->minimum64());
    if (!(room != 0.0))
        return 0.0;
    return (double(bar->value64()) - double(bar->minimum64())) / room;
}

// A value of the bar at the share of its room; the minimum for a world without extent.
qint64 valueAtShare(const PlotScrollBar* bar, double offset, double extent)
{
    // The same room as in scrolledShare, which makes the two functions inverse: offset 400 of
    // extent 1000 over a room of 1000 gives value 400, and scrolledShare turns that back into 0.4.
    const double room =
        double(bar->pageStep64()) + double(bar->maximum64()) - double(bar->minimum64());
    const double share = extent != 0.0 ? offset / extent : 0.0;
    const double value = double(bar->minimum64()) + room * share;
    // Converting a double that is infinite or not a number to an integer is undefined, hence the
    // test before the cast.
    return std::isfinite(value) ? qint64(value) : bar->minimum64();
}

// a - b, held at the type's end where it would leave the type's range.
qint64 saturatedDifference(qint64 a, qint64 b)
{
    // The sign of b tells which end was passed: taking away a positive b can only fall below the
    // minimum, taking away a negative one can only exceed the maximum.
    qint64 difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return difference;
}

// A bar over nothing: its world holds no data on the bar's axis.
void clearBar(PlotScrollBar* bar)
{
    // Comes first, as it resets the origin and scale by which the following setters convert.
    bar->setRange64(0, 0);
    bar->setPageStep64(0);
    bar->setValue64(0);
    bar->update();
}

} // namespace

// setupUi has to run before the bars are laid out and before anything calls viewport(), since it
// creates both the grid layout and the viewport. The buttons can be made earlier, because their
// handlers reach for the viewport only when they run.
IPlotWithZoomAndScrollBars::IPlotWithZoomAndScrollBars(QWidget* parent)
    : QWidget(parent)
    , m_form(std::make_unique<Ui::IPlotWithZoomAndScrollBars>())
    , m_verticalBar(new PlotScrollBar(this))
    , m_horizontalBar(new PlotScrollBar(this))
{
    initResources();
    createButtons(kAxisHorizontal);
    m_form->setupUi(this);
    m_horizontalBar->setOrientation(Qt::Horizontal);
    m_verticalBar->setOrientation(Qt::Vertical);
    m_verticalBar->setStyleSheet(verticalScrollBarStyleSheet());
    m_form->gridLayout->addWidget(m_verticalBar, 0, 0, 1, 1);
    m_form->gridLayout->addWidget(m_horizontalBar, 1, 1, 1, 3);
    connectViewport();
    // The int that valueChanged carries is dropped; the handlers read the 64-bit values from the
    // bar themselves.
    connect(m_horizontalBar, &QScrollBar::valueChanged, this,
            &IPlotWithZoomAndScrollBars::horizontalScrolled);
    connect(m_verticalBar, &QScrollBar::valueChanged, this,
            &IPlotWithZoomAndScrollBars::verticalScrolled);
    viewport()->setZoomMode(false);
    updateZoomBackButton();
}

// Defined here because the header only forward-declares the form class, and the unique_ptr needs
// the complete type to delete it.
IPlotWithZoomAndScrollBars::~IPlotWithZoomAndScrollBars()
{
    // A button an embedder placed has a parent that owns it; the others would be lost.
    for (const QPointer<QAbstractButton>& button : qAsConst(m_createdButtons)) {
        // The QPointer is null once a button has been destroyed together with its parent, so such
        // a button is skipped.
        if (button && !button->parent())
            delete button.data();
    }
}

Vtl15::Vtl15CwgeViewport* IPlotWithZoomAndScrollBars::viewport() const
{
    return m_form->viewport;
}

// Looks up with constFind, so asking for a missing axis doesn't insert a ladder. The pointer leads
// into the map, and attachGraph removes the entries it may point to; don't keep it across that
// call.
const ZoomLadder* IPlotWithZoomAndScrollBars::ladder(int axis) const
{
    const auto found = m_ladders.constFind(axis);
    return found != m_ladders.constEnd() ? &found.value() : nullptr;
}

// The close button gets no connection here; an embedder reaches it through buttons() under its
// key. The other two act on this frame directly.
void IPlotWithZoomAndScrollBars::createButtons(quint8 axis)
{
    const PlotButtonKey closeKey(axis, PlotButtonKey::kActionClose);
    const PlotButtonKey modeKey(axis, PlotButtonKey::kActionZoomMode);
    const PlotButtonKey backKey(axis, PlotButtonKey::kActionZoomBack);

    m_buttons.insert(closeKey, new ZulCwmButton(kIconCloseSubmenu, false, true));

    auto* mode = new ZulCwmButton(kIconZoomIn, true, false);
    connect(mode, &QAbstractButton::clicked, this,
            [this, mode] { setZoomMode(mode->isChecked()); });
    m_buttons.insert(modeKey, mode);

    auto* back = new ZulCwpLivePlotHoldButton();
    // A click takes back one zoom step, a longer press passes true to go to the first.
    connect(back, &QAbstractButton::clicked, this, [this] { zoomBack(false); });
    connect(back, &ZulCwmButton::signalPressedLonger, this, [this] { zoomBack(true); });
    m_buttons.insert(backKey, back);
    for (QAbstractButton* button : qAsConst(m_buttons))
        m_createdButtons.append(button);
}

void IPlotWithZoomAndScrollBars::connectViewport()
{
    Vtl15::Vtl15CwgeViewport* view = viewport();
    connect(view, &Vtl15::Vtl15CwgeViewport::signalZoomWayChanged, this,
            &IPlotWithZoomAndScrollBars::zoomWayChanged);
    // Runs on every change of scene, data or bounds. While the plot is zoomed, captureWorldRect
    // returns early and keeps the old rectangle, so that only the bars follow.
    const auto recapture = [this] {
        captureWorldRect();
        updateScrollBars();
    };
    connect(view, &Vtl15::Vtl15CwgeViewport::signalSceneDataChanged, this, recapture);
    connect(view, &Vtl15::Vtl15CwgeViewport::signalSceneChanged, this, recapture);
    connect(view, &Vtl15::Vtl15CwgeViewport::signalViewportBoundChanged, this, recapture);
    // Zoom mode lasts for one zoom: as soon as the viewport reports a change, the button is
    // released and the mode ends. The world rectangle isn't retaken here.
    connect(view, &Vtl15::Vtl15CwgeViewport::signalZoomChanged, this, [this] {
        updateScrollBars();
        if (QAbstractButton* mode =
                m_buttons.value(PlotButtonKey(kAxisHorizontal, PlotButtonKey::kActionZoomMode)))
            mode->setChecked(false);
        setZoomMode(false);
        updateZoomBackButton();
    });
}

// The scene is set first, because the ladders are built from the extents visible with it. The old
// ladders are removed so that both builds start from a fresh object.
void IPlotWithZoomAndScrollBars::attachGraph(Vtl15::Vtl15IegeScene* graph, double step,
                                             double maxFactor)
{
    Vtl15::Vtl15CwgeViewport* view = viewport();
    view->setScene(graph);
    view->update();
    m_ladders.remove(kAxisVertical);
    m_ladders.remove(kAxisHorizontal);
    m_ladders[kAxisVertical].build(view->visibleHeight(), step, maxFactor);
    m_ladders[kAxisHorizontal].build(view->visibleWidth(), step, maxFactor);
    // The last rung of each ladder becomes the viewport's smallest extent, so both builds have to
    // be done by now.
    view->setSmallestExtents(m_ladders[kAxisVertical].last(), m_ladders[kAxisHorizontal].last());
    // Needs both ladders: on the first attach, a capture triggered earlier by setScene would find
    // none and return.
    captureWorldRect();
    updateScrollBars();
    updateZoomBackButton();
}

// Moves one rung along the ladder and hands the extent found there to the viewport; the ladder,
// not the viewport, decides the size of a step.
void IPlotWithZoomAndScrollBars::zoomHorizontally(bool in)
{
    ZoomLadder& rungs = m_ladders[kAxisHorizontal];
    in ? rungs.stepIn() : rungs.stepOut();
    viewport()->setHorizontalSpan(rungs.current(), kZoomAnchor);
    viewport()->update();
    updateScrollBars();
}

void IPlotWithZoomAndScrollBars::zoomVertically(bool in)
{
    ZoomLadder& rungs = m_ladders[kAxisVertical];
    in ? rungs.stepIn() : rungs.stepOut();
    viewport()->setVerticalSpan(rungs.current(), kZoomAnchor);
    viewport()->update();
    // Only this axis's bar is refreshed; zoomWayChanged refreshes both after its step.
    updateVerticalScrollBar();
}

void IPlotWithZoomAndScrollBars::zoomInHorizontally()
{
    zoomHorizontally(true);
}

void IPlotWithZoomAndScrollBars::zoomOutHorizontally()
{
    zoomHorizontally(false);
}

void IPlotWithZoomAndScrollBars::zoomInVertically()
{
    zoomVertically(true);
}

void IPlotWithZoomAndScrollBars::zoomOutVertically()
{
    zoomVertically(false);
}

// Takes at most one step per call. With several flags set, horizontal goes before vertical and in
// before out: 5 (4 and 1) zooms in horizontally only. With none set, just the bars are refreshed.
void IPlotWithZoomAndScrollBars::zoomWayChanged(uchar zoomWay)
{
    if (zoomWay & kZoomHorizontalIn)
        zoomInHorizontally();
    else if (zoomWay & kZoomHorizontalOut)
        zoomOutHorizontally();
    else if (zoomWay & kZoomVerticalIn)
        zoomInVertically();
    else if (zoomWay & kZoomVerticalOut)
        zoomOutVertically();
    updateScrollBars();
}

// Takes the visible rectangle as the world only when both ladders stand on index 0 and the
// viewport has no zoom to go back to. Otherwise a zoomed section would become the whole scroll
// range.
void IPlotWithZoomAndScrollBars::captureWorldRect()
{
    const ZoomLadder* horizontal = ladder(kAxisHorizontal);
    const ZoomLadder* vertical = ladder(kAxisVertical);
    if (!horizontal || !vertical || horizontal->index() != 0 || vertical->index() != 0
        || viewport()->canZoomBack())
        return;
    // Changing a bar's minimum can move its value, and the resulting signal would scroll the
    // viewport while the bars are half set.
    const QSignalBlocker blockVertical(m_verticalBar);
    const QSignalBlocker blockHorizontal(m_horizontalBar);
    m_worldRect = viewport()->visibleSceneRect();
    // An axis on which the scene holds no data has no world: its edges would be the extremes a
    // scene without data gives, which no scroll arithmetic may take.
    const Vtl15::Vtl15IegeScene* scene = viewport()->scene();
    if (!scene || !scene->horizontalExtent()) {
        // Right before left is the mark for no data that the update and scroll functions test
        // before any arithmetic.
        m_worldRect.setLeft(0);
        m_worldRect.setRight(-1);
    }
    if (!scene || !scene->verticalExtent()) {
        m_worldRect.setTop(0);
        m_worldRect.setBottom(-1);
    }
    // setRange64 only fixes origin and scale, and the setters convert by them, so it has to
    // precede setMinimum64. The maximum is left to the update functions, since it depends on the
    // visible extent; callers here run updateScrollBars next.
    m_verticalBar->setRange64(m_worldRect.top(), m_worldRect.bottom());
    m_horizontalBar->setRange64(m_worldRect.left(), m_worldRect.right());
    m_verticalBar->setMinimum64(m_worldRect.top());
    m_horizontalBar->setMinimum64(m_worldRect.left());
}

void IPlotWithZoomAndScrollBars::updateVerticalScrollBar()
{
    const QSignalBlocker block(m_verticalBar);
    if (m_worldRect.bottom() < m_worldRect.top()) {
        clearBar(m_verticalBar);
        return;
    }
    const Vtl15::Vtl15CmgeRect64 visible = viewport()->visibleSceneRect();
    // Maximum and page step have to be set before the value: valueAtShare reads both back from the
    // bar, and the slider clamps a value to its current range.
    m_verticalBar->setMaximum64(saturatedDifference(m_worldRect.bottom(), visible.height()));
    m_verticalBar->setPageStep64(visible.height());
    // Measured from the world's bottom edge, its largest value, so the bar is at its minimum when
    // that edge is visible. With world height 1000, bottom 1000 and 250 visible, a visible bottom
    // of 600 gives offset 400 and value 400.
    m_verticalBar->setValue64(valueAtShare(m_verticalBar,
                                           double(m_worldRect.bottom()) - double(visible.bottom()),
                                           double(m_worldRect.height())));
    m_verticalBar->update();
}

void IPlotWithZoomAndScrollBars::updateHorizontalScrollBar()
{
    const QSignalBlocker block(m_horizontalBar);
    if (m_worldRect.right() < m_worldRect.left()) {
        clearBar(m_horizontalBar);
        return;
    }
    const Vtl15::Vtl15CmgeRect64 visible = viewport()->visibleSceneRect();
    m_horizontalBar->setMaximum64(saturatedDifference(m_worldRect.right(), visible.width()));
    m_horizontalBar->setPageStep64(visible.width());
    // Unlike the vertical bar, this one counts from the world's smaller edge, so the value grows
    // with the position of the visible left edge.
    m_horizontalBar->setValue64(valueAtShare(m_horizontalBar,
                                             double(visible.left()) - double(m_worldRect.left()),
                                             double(m_worldRect.width())));
    m_horizontalBar->update();
}

void IPlotWithZoomAndScrollBars::updateScrollBars()
{
    updateVerticalScrollBar();
    updateHorizontalScrollBar();
}

// Reverses updateVerticalScrollBar: value 400 in a room of 1000 is share 0.4, so the bottom edge
// lies at 1000 - 400 = 600.
void IPlotWithZoomAndScrollBars::verticalScrolled()
{
    if (m_worldRect.bottom() < m_worldRect.top())
        return;
    const double bottom =
        double(m_worldRect.bottom()) - double(m_worldRect.height()) * scrolledShare(m_verticalBar);
    if (!std::isfinite(bottom))
        return;
    Vtl15::Vtl15CwgeViewport* view = viewport();
    // The viewport is placed by its top edge, so the visible height is taken off: 600 - 250 = 350.
    view->scrollToTop(qint64(bottom) - view->visibleHeight());
    view->update();
}

void IPlotWithZoomAndScrollBars::horizontalScrolled()
{
    if (m_worldRect.right() < m_worldRect.left())
        return;
    const double left =
        double(m_worldRect.left()) + double(m_worldRect.width()) * scrolledShare(m_horizontalBar);
    if (!std::isfinite(left))
        return;
    Vtl15::Vtl15CwgeViewport* view = viewport();
    view->scrollToLeft(qint64(left));
    view->update();
}

// setChecked doesn't emit clicked, so releasing the button wouldn't end the viewport's zoom mode;
// setZoomMode has to be called as well.
void IPlotWithZoomAndScrollBars::zoomBack(bool toFirst)
{
    viewport()->zoomBack(toFirst);
    if (QAbstractButton* mode =
            m_buttons.value(PlotButtonKey(kAxisHorizontal, PlotButtonKey::kActionZoomMode)))
        mode->setChecked(false);
    setZoomMode(false);
    updateZoomBackButton();
}

void IPlotWithZoomAndScrollBars::updateZoomBackButton()
{
    if (QAbstractButton* back =
            m_buttons.value(PlotButtonKey(kAxisHorizontal, PlotButtonKey::kActionZoomBack)))
        back->setEnabled(viewport()->canZoomBack());
}

// Switches the viewport only; code that ends the mode releases the button itself.
void IPlotWithZoomAndScrollBars::setZoomMode(bool on)
{
    viewport()->setZoomMode(on);
}

void IPlotWithZoomAndScrollBars::hideVerticalScrollBar()
{
    m_verticalBar->hide();
}

void IPlotWithZoomAndScrollBars::hideHorizontalScrollBar()
{
    m_horizontalBar->hide();
}

// The 22px margins at top and bottom leave room for the two 20px arrow buttons, which are
// positioned against the margin area; change these sizes together.
QString IPlotWithZoomAndScrollBars::verticalScrollBarStyleSheet()
{
    static const QString sheet = QStringLiteral(
        "QScrollBar:vertical {"
        " border-left: 1px solid #5c5d63; border-top: 1px solid #5c5d63;"
        " border-right: 1px solid #9a9da6; border-bottom: 1px solid #9a9da6;"
        " background: #5c5d63; margin: 22px 0px 22px 0px; width: 16px; }\n"
        "QScrollBar::handle:vertical {"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e7eaee);"
        " border-left: 1px solid #ffffff; border-top: 1px solid #d5d7d9;"
        " border-right: 1px solid #d5d7d9; border-bottom: 1px solid #d5d7d9;"
        " border-radius: 2px; min-height: 20px; max-width: 12px; }\n"
        "QScrollBar::handle:vertical:hover, QScrollBar::add-line:vertical:hover,"
        " QScrollBar::sub-line:vertical:hover {"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ff8502, stop:1 #ee4300);"
        " border-top: 1px solid #fd9c41; border-left: 1px solid #fd9c41;"
        " border-bottom: 1px solid #d33b00; border-right: 1px solid #d33b00; }\n"
        "QScrollBar::handle:vertical:pressed, QScrollBar::add-line:vertical:pressed,"
        " QScrollBar::sub-line:vertical:pressed {"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ee4300, stop:1 #ff8502);"
        " border-top: 1px solid #fd9c41; border-left: 1px solid #fd9c41;"
        " border-bottom: 1px solid #d33b00; border-right: 1px solid #d33b00; }\n"
        "QScrollBar::handle:vertical:disabled, QScrollBar::add-line:vertical:disabled,"
        " QScrollBar::sub-line:vertical:disabled {"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #ced1d6, stop:1 #caccd1);"
        " border: 1px solid #d5d8dc; }\n"
        "QScrollBar::add-line:vertical {"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e7eaee);"
        " border-left: 1px solid #ffffff; border-top: 1px solid #d5d7d9;"
        " border-right: 1px solid #d5d7d9; border-bottom: 1px solid #d5d7d9;"
        " height: 20px; subcontrol-position: bottom; subcontrol-origin: margin;"
        " border-radius: 2px; }\n"
        "QScrollBar::sub-line:vertical {"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e7eaee);"
        " border-left: 1px solid #ffffff; border-top: 1px solid #d5d7d9;"
        " border-right: 1px solid #d5d7d9; border-bottom: 1px solid #d5d7d9;"
        " height: 20px; width: 14px; subcontrol-position: top; subcontrol-origin: margin;"
        " border-radius: 2px; }\n"
        "QScrollBar::up-arrow:vertical { width: 9px; height: 6px; image: url("
        ":/qss/resources/images/qss/scrollbarvertical/scrollbar_horizontal_arrow_up.png); }\n"
        "QScrollBar::down-arrow:vertical { width: 9px; height: 6px; image: url("
        ":/qss/resources/images/qss/scrollbarvertical/scrollbar_horizontal_arrow_down.png); }\n"
        "QScrollBar::up-arrow:vertical:disabled { image: url(:/qss/resources/images/qss/"
        "scrollbarvertical/scrollbar_horizontal_arrow_up_disabled.png); }\n"
        "QScrollBar::down-arrow:vertical:disabled { image: url(:/qss/resources/images/qss/"
        "scrollbarvertical/scrollbar_horizontal_arrow_down_disabled.png); }\n"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }\n");
    return sheet;
}

ZulCwpPlot::~ZulCwpPlot() = default;

} // namespace Zul
