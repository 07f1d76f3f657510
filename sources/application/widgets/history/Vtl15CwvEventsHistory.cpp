/*
 * Keeps a history band, its time line and a zoom scale on the same time range and magnification.
 * Changes of the range, the scroll position or the zoom all end in slotViewPortChanged(), which
 * first rebuilds the zoom levels and then gives the band its begin and scale. Clicks take another
 * path: the band passes them to the bound event source, whose answering signal brings the line's
 * event types and time range back to slotChangeLineDescription(). The selection shown is private
 * to this widget, so its range can change without touching the one handed in.
 */
#include "Vtl15CwvEventsHistory.h"

#include "HistoryZoomLevels.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CeoSingleEventFormater.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgVScale.h"
#include "Vtl15CwhHistoryPoints.h"
#include "Vtl15CwhHistorySpan.h"
#include "Vtl15CwhTimeBar.h"
#include "Vtl15CwhTimeLine.h"
#include "Vtl15IestEventsReader.h"
#include "Vtl15ImaHistoryProjectionEvents.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// Every event of the band stands on one line.
constexpr int kUnstackedLines = 0;
// The levels are the square roots of the odd powers of two; the last one kept fits in qint64.
constexpr int kLargestLevelExponent = 125;

Vtl15CwhHistory* newBand(int kind, QObject* parent, QAbstractSlider* slider)
{
    if (kind == Vtl15CwvEventsHistory::kSpanBand)
        return new Vtl15CwhHistorySpan(kUnstackedLines, parent, slider);
    return new Vtl15CwhHistoryPoints(kUnstackedLines, parent, slider);
}

// The comparison is negated so that NaN also ends at the largest level. As a double that limit
// rounds up to 2^63, so any value below it can be cast without overflow.
qint64 toLevel(double value)
{
    if (!(value < static_cast<double>(std::numeric_limits<qint64>::max())))
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(value);
}

// The time at which an event counts: its begin, or its end when it began before the recording.
Vtl15CmtDateTime eventTime(const Vtl15CmstSingleEvent& event)
{
    return event.hasBegin() ? event.begin() : event.end();
}

const Vtl15Cps& recordingSettings()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Recording);
}

} // namespace

Vtl15CwvEventsHistory::Vtl15CwvEventsHistory(QWidget* parent, int kind)
    : QWidget(parent)
    , m_selection(new Vtl15CpaSelection(0, 0))
{
    // Comes first because the scale, the band and the connections below all use widgets that the
    // form creates.
    m_form.setupUi(this);
    m_zoomScale.setScale(m_form.TimeSlider);
    Vtl15CesStyler::instance()->applyStyleSheet(this);

    // The band scrolls no lines, but it needs a slider to do it with.
    m_lineSlider = new QSlider(Qt::Vertical, this);
    m_lineSlider->hide();
    // Created without a parent, so the smart pointer is the sole owner. The band is declared
    // before the time line and the time bar and is therefore destroyed after them, which matters
    // because both are built on it.
    m_band.reset(newBand(kind, nullptr, m_lineSlider));
    m_band->setViewport(m_form.History);
    m_timeLine = std::make_unique<Vtl15CwhTimeLine>(nullptr, m_band.get());
    m_timeBar = std::make_unique<Vtl15CwhTimeBar>(nullptr, m_band.get());
    m_form.History->installEventFilter(m_band.get());
    m_form.History->setAttribute(Qt::WA_AcceptTouchEvents);
    m_form.History->grabGesture(Qt::PinchGesture);
    m_form.History->setMouseTracking(true);

    connect(m_timeLine.get(), &Vtl15CwhTimeLine::signalVisibleChanged, this,
            &Vtl15CwvEventsHistory::slotViewPortChanged);
    connect(m_band.get(), &Vtl15CwhHistory::signalVisibleChanged, this,
            &Vtl15CwvEventsHistory::slotViewPortChanged);
    // Queued because the slot calls setView() on this same band: it then runs from the event loop
    // and not in the middle of the band's own emit.
    connect(m_band.get(), &Vtl15CwhHistory::signalViewPortChanged, this,
            &Vtl15CwvEventsHistory::slotViewPortChanged, Qt::QueuedConnection);
    connect(&m_zoomScale, &Vtl15CesNonLinearScale::valueChanged, this,
            &Vtl15CwvEventsHistory::slotZoomChanged);
    // The scale takes no room, so the wheel over the band is the user's way to zoom.
    connect(m_band.get(), &Vtl15CwhHistory::signalZoomChange, this,
            &Vtl15CwvEventsHistory::slotZoomChangeBy);
    connect(m_selection.data(), &Vtl15CpaSelection::signalSelectionChanged, this,
            &Vtl15CwvEventsHistory::slotViewPortChanged);

    m_form.HistoryContainer->raise();
    m_form.HistoryContainer->activateWindow();
    slotViewPortChanged();
}

Vtl15CwvEventsHistory::~Vtl15CwvEventsHistory()
{
    // The drawing surface must not call into the band while the form goes.
    m_form.History->removeEventFilter(m_band.get());
    // Detached while both sides exist: the slider is a child widget and goes in the QWidget
    // destructor, after the members.
    m_zoomScale.setScale(nullptr);
}

// Replaces the own selection only if the time shift or its mode differs; otherwise the object and
// its connection stay. After a replacement the band learns of the new object through
// setProjection(), so setEventSource() must call this first.
void Vtl15CwvEventsHistory::adoptSelection(const QSharedPointer<Vtl15CpaSelection>& selection)
{
    if (!selection
        || (selection->timeShift() == m_selection->timeShift()
            && selection->timeShiftMode() == m_selection->timeShiftMode()))
        return;
    // The shift of a selection is fixed: a new own selection takes it and keeps the range shown.
    QSharedPointer<Vtl15CpaSelection> own(
        new Vtl15CpaSelection(selection->timeShift(), selection->timeShiftMode()));
    own->setRange(m_selection->availableRange());
    disconnect(m_selection.data(), nullptr, this, nullptr);
    m_selection = own;
    connect(m_selection.data(), &Vtl15CpaSelection::signalSelectionChanged, this,
            &Vtl15CwvEventsHistory::slotViewPortChanged);
}

void Vtl15CwvEventsHistory::setEventSource(QObject* source,
                                           const QSharedPointer<Vtl15CpaSelection>& selection)
{
    // Drops every receiver of the click signals, whoever connected it. Without this, binding a
    // second source would leave the first one reacting to clicks, and binding the same one twice
    // would run its slots twice.
    disconnect(m_band.get(), &Vtl15CwhHistory::signalClicked, nullptr, nullptr);
    disconnect(m_band.get(), &Vtl15CwhHistory::signalDblClicked, nullptr, nullptr);
    disconnect(m_descriptionConnection);
    adoptSelection(selection);

    // The cast yields null for a null source or an object of another type.
    m_band->setProjection(qobject_cast<Vtl15ImaHistoryProjection*>(source), m_selection);
    m_eventSource = source;
    if (auto* events = qobject_cast<Vtl15ImaHistoryProjectionEvents*>(source)) {
        connect(m_band.get(), &Vtl15CwhHistory::signalClicked, events,
                &Vtl15ImaHistoryProjectionEvents::slotSingleClickSelect);
        connect(m_band.get(), &Vtl15CwhHistory::signalDblClicked, events,
                &Vtl15ImaHistoryProjectionEvents::slotDoubleClickSelect);
        // The handle is kept so that the next binding can cut exactly this connection without
        // needing the old source, which may be gone by then.
        m_descriptionConnection =
            connect(events, &Vtl15ImaHistoryProjectionEvents::signalSingleClickMacrotypeSelect,
                    this, &Vtl15CwvEventsHistory::slotChangeLineDescription);
    }
    slotViewPortChanged();
}

void Vtl15CwvEventsHistory::setTimeRange(const Vtl15CmtDateTimeRange& range)
{
    // No refresh is called here; it comes through signalSelectionChanged(), which is connected to
    // slotViewPortChanged().
    m_selection->setRange(range);
}

void Vtl15CwvEventsHistory::retranslateUi()
{
    m_form.retranslateUi(this);
}

qint64 Vtl15CwvEventsHistory::currentZoom() const
{
    return m_zoomScale.value();
}

// Builds the list from the finest level upwards, each new level about twice the last and placed in
// front. 10,000,000 ns over 1000 pixels make 10000 the widest: the loop adds 1448, 2896, 5792 and
// 11585, then the last is replaced, leaving 10000, 5792, 2896, 1448, 1000.
QVector<qint64> Vtl15CwvEventsHistory::zoomLevels(quint64 rangeNs, quint64 widthPx)
{
    // A width of 0 counts as one pixel, which avoids a division by zero.
    const double widest = static_cast<double>(rangeNs / std::max<quint64>(widthPx, 1));
    QVector<qint64> levels{kFinestZoomNsPerPixel};
    for (int v = 1; v <= kLargestLevelExponent; v += 2) {
        const qint64 level = toLevel(std::sqrt(std::ldexp(1.0, v)));
        if (level != levels.first() && level > kFinestZoomNsPerPixel)
            levels.prepend(level);
        // Tested after the insertion, so the list may hold one level beyond the widest, which is
        // replaced below.
        if (static_cast<double>(level) > widest)
            break;
    }
    // A range narrower in nanoseconds than the band in pixels still shows one nanosecond a pixel.
    const qint64 whole = std::max<qint64>(toLevel(widest), 1);
    // A first level above half the widest is too close to it, or beyond it, to be a step of its
    // own, so it is replaced. That holds for small ranges too: 500 ns a pixel leaves the single
    // level 500, an empty range the single level 1. The other branch serves ranges so long that
    // the loop ran out of exponents.
    if (static_cast<double>(levels.first()) > widest / 2.0)
        levels.first() = whole;
    else
        levels.prepend(whole);
    return levels;
}

void Vtl15CwvEventsHistory::slotScaleUpdate()
{
    const Vtl15CmtDateTimeRange& available = m_selection->availableRange();
    // An empty or reversed range counts as length 0 and is never asked for its span.
    const quint64 total =
        available.begin() < available.end() ? available.span().nanoseconds() : quint64(0);
    const QRect viewport = m_band->viewportRect();
    // QRect::right() is the last pixel inside, hence the added 1: left 0 and right 799 make 800.
    const qint64 width = qint64(viewport.right()) - viewport.left() + 1;
    const QVector<qint64> levels =
        zoomLevels(total, static_cast<quint64>(std::max<qint64>(width, 1)));

    applyZoomLevels(m_zoomScale, *m_form.TimeSlider, levels);
}

void Vtl15CwvEventsHistory::slotViewPortChanged()
{
    // Must precede currentZoom(), because new levels can change the value the scale returns.
    slotScaleUpdate();
    const qint64 zoom = currentZoom();
    // The band takes pixels per nanosecond, the inverse of a level: 1000 ns a pixel becomes 0.001.
    // A level that is not positive is taken as 1, which keeps the division valid.
    m_band->setView(static_cast<double>(m_timeLine->bandBegin()),
                    1.0 / static_cast<double>(zoom > 0 ? zoom : 1));
    if (m_selection->hasRange())
        m_form.History->update();
}

// A change from the scale carries no mouse position, so the middle of the viewport is the anchor;
// the wheel has its own path in slotZoomChangeBy().
void Vtl15CwvEventsHistory::slotZoomChanged(qint64 iZoom)
{
    if (iZoom > 0) {
        const QRect viewport = m_band->viewportRect();
        const int middle = (viewport.left() + viewport.right()) / 2;
        m_band->zoomAt(middle, 1.0 / static_cast<double>(iZoom));
    }
    slotViewPortChanged();
}

void Vtl15CwvEventsHistory::slotZoomChangeBy(bool bDir, double dMousePos)
{
    {
        // The slider steps silently, so that the zoom is applied once, below, around the mouse and
        // not around the middle through slotZoomChanged().
        const QSignalBlocker blocker(m_form.TimeSlider);
        if (bDir)
            m_form.TimeSlider->slotIncScale(1);
        else
            m_form.TimeSlider->slotDecScale(1);
    }
    const qint64 zoom = currentZoom();
    if (zoom > 0)
        m_band->zoomAt(dMousePos, 1.0 / static_cast<double>(zoom));
    slotViewPortChanged();
}

void Vtl15CwvEventsHistory::slotResetViews()
{
    // With the slider's signals blocked, this slot moves the scale without calling
    // slotViewPortChanged() itself.
    const QSignalBlocker blocker(m_form.TimeSlider);
    m_form.TimeSlider->setScale(0);
}

void Vtl15CwvEventsHistory::slotChangeLineDescription(QSet<Vtl15CmgValueMacroType> macroTypes,
                                                      Vtl15CmtDateTimeRange dateTimeRange)
{
    // The source is held weakly and may have been deleted; the cast then gives null. Both early
    // returns leave the shown text as it is.
    const auto* events = qobject_cast<const Vtl15ImaHistoryProjectionEvents*>(m_eventSource.data());
    if (!events)
        return;
    const QSharedPointer<Vtl15IestEventsReader> reader = events->eventsReader();
    if (!reader)
        return;

    const Vtl15IestEventsReader::Events list = reader->events(dateTimeRange, macroTypes);
    // The first type with a matching event names the line and ends the search. A QSet has no
    // defined order, so with several matching types any of them may be the one shown.
    for (const Vtl15CmgValueMacroType& macroType : macroTypes) {
        const auto found =
            std::find_if(list.cbegin(), list.cend(), [&](const Vtl15CmstSingleEvent& event) {
                const Vtl15CmtDateTime time = eventTime(event);
                // Both ends of the range count as inside. An event that began before the range is
                // passed over even if it reaches into it, because its begin is what is compared.
                return !(time < dateTimeRange.begin()) && !(dateTimeRange.end() < time)
                    && Vtl15IestEventsReader::macroTypeOf(event.eventId()) == macroType;
            });
        if (found == list.cend()) {
            m_form.EventTypeDescription->clear();
            continue;
        }
        const QString name = Vtl15CegValueTypeNamer::insertMethodSubscript(
            Vtl15CegValueTypeNamer::name(found->eventId().valueType(),
                                         Vtl15CegValueTypeNamer::kStyleHtml),
            reader->passivePowerMethod() != 0, false);
        const Vtl15CeoSingleEventFormater texts(recordingSettings(), *found, dateTimeRange,
                                                m_selection->timeShift());
        m_form.EventTypeDescription->setText(
            QStringLiteral("<center>%1<br>%2</center>").arg(name, texts.channelText()));
        return;
    }
    // Reached when no type had a matching event or the set was empty.
    m_form.EventTypeDescription->clear();
}

} // namespace Vtl15
