#include "Vtl15CwvHistory.h"

#include "HistoryZoomLevels.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmaHistoryDateInfo.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgHistoryRange.h"
#include "Vtl15CwgScrollBar64.h"
#include "Vtl15CwgVScale.h"
#include "Vtl15CwhHistoryPoints.h"
#include "Vtl15CwhHistorySpan.h"
#include "Vtl15CwhTimeBar.h"
#include "Vtl15CwhTimeLine.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <limits>

namespace Vtl15 {

namespace {

// The band stacks its lines one below the other.
constexpr int kStackedLines = 1;
// The zoom levels are the powers of two with odd exponents; the last one kept fits in qint64.
constexpr int kLargestLevelExponent = 61;

Vtl15CwhHistory* newBand(int kind, QObject* parent, QAbstractSlider* slider)
{
    if (kind == Vtl15CwvHistory::kSpanBand)
        return new Vtl15CwhHistorySpan(kStackedLines, parent, slider);
    return new Vtl15CwhHistoryPoints(kStackedLines, parent, slider);
}

} // namespace

Vtl15CwvHistory::Vtl15CwvHistory(QWidget* parent, int kind)
    : QWidget(parent)
{
    m_form.setupUi(this);
    m_zoomScale.setScale(m_form.TimeSlider);
    Vtl15CesStyler::instance()->applyStyleSheet(this);

    // The strips are owned here, not by the Qt parent: they go before the form's widgets.
    m_band.reset(newBand(kind, nullptr, m_form.verticalScrollBar_RowsBar));
    m_band->setViewport(m_form.History);
    m_form.History->installEventFilter(m_band.get());
    m_form.History->setMouseTracking(true);
    m_timeLine = std::make_unique<Vtl15CwhTimeLine>(nullptr, m_band.get());
    m_timeLine->setViewport(m_form.TimeLine);
    m_form.TimeLine->installEventFilter(m_timeLine.get());
    m_form.TimeLine->setMouseTracking(true);
    m_timeBar = std::make_unique<Vtl15CwhTimeBar>(nullptr, m_band.get());
    m_timeBar->setViewport(m_form.TimeBar);
    m_form.TimeBar->installEventFilter(m_timeBar.get());

    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    setMouseTracking(true);

    connect(m_timeLine.get(), &Vtl15CwhTimeLine::signalVisibleChanged, this,
            &Vtl15CwvHistory::slotViewPortChanged);
    connect(m_band.get(), &Vtl15CwhHistory::signalVisibleChanged, this,
            &Vtl15CwvHistory::slotViewPortChanged);
    connect(m_band.get(), &Vtl15CwhHistory::signalViewPortChanged, this,
            &Vtl15CwvHistory::slotViewPortChanged);
    connect(m_form.horizontalScrollBar_TimeBar, &Vtl15CwgScrollBar64::valueChanged, this,
            &Vtl15CwvHistory::sliderValueChanged);
    connect(&m_zoomScale, &Vtl15CesNonLinearScale::valueChanged, this,
            &Vtl15CwvHistory::slotZoomChanged);
    connect(m_band.get(), &Vtl15CwhHistory::signalZoomChange, this,
            &Vtl15CwvHistory::slotZoomChangeBy);
    connect(m_form.historyRange, &Vtl15CwgHistoryRange::signalTimeIndexChanged, this,
            &Vtl15CwvHistory::slotSampleDate);
    connect(m_timeLine.get(), &Vtl15CwhTimeLine::signalDblClicked, this,
            &Vtl15CwvHistory::signalDblClicked);

    slotViewPortChanged();
}

Vtl15CwvHistory::~Vtl15CwvHistory()
{
    // The drawing surfaces must not call into the strips while the form goes.
    m_form.History->removeEventFilter(m_band.get());
    m_form.TimeLine->removeEventFilter(m_timeLine.get());
    m_form.TimeBar->removeEventFilter(m_timeBar.get());
}

void Vtl15CwvHistory::setAnalysis(Vtl15ImaHistoryProjection* model,
                                  const QSharedPointer<Vtl15CpaSelection>& selection,
                                  const QSharedPointer<Vtl15CmaHistoryDateInfo>& dateInfo)
{
    m_band->setProjection(model, selection);
    m_form.historyRange->setSelection(selection);
    m_dateInfo = dateInfo;
    if (m_selection != selection) {
        if (m_selection)
            disconnect(m_selection.data(), nullptr, this, nullptr);
        m_selection = selection;
        if (m_selection) {
            connect(m_selection.data(), &Vtl15CpaSelection::signalSelectionChanged, this,
                    &Vtl15CwvHistory::slotViewPortChanged);
        }
    }
    slotViewPortChanged();
}

void Vtl15CwvHistory::setMarkedEntries(const RecordingPeriods& entries)
{
    m_band->setClampPeriods(entries);
}

void Vtl15CwvHistory::setClampsType(uchar clampsType)
{
    m_band->setClampType(clampsType);
}

void Vtl15CwvHistory::showLinkHint(qint64 time, uint row)
{
    QScrollBar* rows = m_form.verticalScrollBar_RowsBar;
    const double hidden = m_band->contentHeight() - m_form.History->height();
    // Lines that all fit have nothing to scroll.
    if (hidden > 0.0) {
        const double position = m_band->lineHeight() * row / hidden * rows->maximum();
        rows->setValue(position < std::numeric_limits<int>::max()
                           ? static_cast<int>(position)
                           : std::numeric_limits<int>::max());
    }
    m_band->centerOn(time);
    slotViewPortChanged();
}

qint64 Vtl15CwvHistory::currentZoom() const
{
    return m_zoomScale.value();
}

void Vtl15CwvHistory::sliderValueChanged(qlonglong sllPos)
{
    m_band->slotScrollTo(static_cast<double>(sllPos));
    slotViewPortChanged();
}

void Vtl15CwvHistory::slotZoomChanged(qlonglong iZoom)
{
    if (iZoom > 0)
        m_band->zoomAt(m_form.History->width() / 2.0, 1.0 / static_cast<double>(iZoom));
    slotViewPortChanged();
}

void Vtl15CwvHistory::slotZoomChangeBy(bool bDir, double dMousePos)
{
    {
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

void Vtl15CwvHistory::slotScaleUpdate()
{
    const Vtl15CpaSelection* selection = m_band->currentSelection();
    const Vtl15CmtDateTimeRange& available = selection->availableRange();
    const quint64 total =
        available.begin() < available.end() ? available.span().nanoseconds() : quint64(0);
    // A band not laid out yet counts as one pixel wide.
    const quint64 pixels = static_cast<quint64>(std::max(m_form.History->width(), 1));
    const double perPixel = static_cast<double>(total / pixels);

    QVector<qint64> levels{kFinestZoomNsPerPixel};
    for (int v = 1; v <= kLargestLevelExponent; v += 2) {
        const qint64 level = qint64(1) << v;
        if (level != levels.first() && level > kFinestZoomNsPerPixel)
            levels.prepend(level);
        if (static_cast<double>(level) > perPixel)
            break;
    }
    // A range narrower than the band in nanoseconds still zooms by one nanosecond a pixel.
    const qint64 whole = std::max<qint64>(static_cast<qint64>(perPixel), 1);
    if (static_cast<double>(levels.first()) <= perPixel * 0.5)
        levels.prepend(whole);
    else
        levels.first() = whole;
    // Every level after the whole range is finer than it: a level equal to the whole range, or
    // the finest one when the whole range is already finer, would be a zoom step that shows the
    // same or more.
    levels.erase(std::remove_if(levels.begin() + 1, levels.end(),
                                [whole](qint64 level) { return level >= whole; }),
                 levels.end());

    applyZoomLevels(m_zoomScale, *m_form.TimeSlider, levels);
}

void Vtl15CwvHistory::slotViewPortChanged()
{
    slotScaleUpdate();
    const qint64 zoom = currentZoom();
    m_band->setView(static_cast<double>(m_timeLine->bandBegin()),
                    1.0 / static_cast<double>(zoom > 0 ? zoom : 1));
    m_form.historyRange->slotTotalUpdate();

    Vtl15CwgScrollBar64* bar = m_form.horizontalScrollBar_TimeBar;
    const qint64 begin = static_cast<qint64>(m_timeLine->bandBegin());
    const qint64 visible = static_cast<qint64>(m_timeLine->bandEnd() - m_timeLine->bandBegin());
    {
        // The bar follows the band here; its own notification would only come back.
        const QSignalBlocker blocker(bar);
        bar->setPageStep64(visible);
        bar->setSingleStep64(zoom > 0 ? zoom : 1);
        const Vtl15CmtDateTimeRange& available = m_band->currentSelection()->availableRange();
        if (available.begin() < available.end()) {
            const qint64 from = static_cast<qint64>(available.begin().nanoseconds());
            const qint64 length = static_cast<qint64>(available.span().nanoseconds());
            // The visible span comes through doubles and may miss the whole range by less than
            // a pixel: that leaves nothing to scroll.
            const qint64 to = length - visible >= (zoom > 0 ? zoom : 1)
                ? static_cast<qint64>(available.end().nanoseconds()) - visible
                : from;
            bar->setRange64(from, to);
            bar->setValue64(begin);
            bar->setVisible(from != to);
        }
    }
    bar->update();
    m_form.History->update();
    m_form.TimeBar->update();
    m_form.TimeLine->update();
}

void Vtl15CwvHistory::slotResetViews()
{
    {
        const QSignalBlocker blocker(m_form.TimeSlider);
        m_form.TimeSlider->setScale(0);
    }
    m_form.historyRange->resetAutoTimeSpan();
}

void Vtl15CwvHistory::slotSampleDate(bool fromStart)
{
    if (!m_dateInfo || !m_selection)
        return;
    const Vtl15CmtDateTime first = m_dateInfo->begin();
    const Vtl15CmtDateTime last = m_dateInfo->end();
    const Vtl15CmtDateTimeRange selected = m_selection->selectedRange();
    if (fromStart) {
        if (selected.begin() < first)
            m_selection->setSelectedFrom(first);
        return;
    }
    const quint64 span = static_cast<quint64>(m_selection->span());
    if (last < selected.end() && last.nanoseconds() > span
        && Vtl15CmtDateTime(last.nanoseconds() - span) > first)
        m_selection->setSelectedTo(last);
}

} // namespace Vtl15
