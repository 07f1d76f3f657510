/*
 * Shows the start, span and end of a scene as three texts, taken from the scene's horizontal
 * limits or from valid explicit times. The state slots and a language or locale change lead to
 * refresh(), which writes all three texts; the getters read them back from the details widget. The
 * time shift moves the shown start and end but not the span.
 */
#include "Vtl15CwgrGraphDetails.h"

#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CwgrGraphDetailsPrivate.h"
#include "Vtl15IegeScene.h"

#include <QtCore/QEvent>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kDetailsDateTimeKind = 0;

// The time of a scene position moved by the shift; positions before the epoch read as none.
Vtl15CmtDateTime shiftedTime(qint64 position, qint64 shift)
{
    // Added as unsigned because signed overflow is undefined. Position 100 with shift -300 gives
    // -200, which becomes 0 below.
    const qint64 shifted = qint64(quint64(position) + quint64(shift));
    return Vtl15CmtDateTime(shifted > 0 ? quint64(shifted) : 0);
}

QString spanOf(quint64 nanoseconds)
{
    return Vtl15CmtDateTimeSpan(nanoseconds).toString(Vtl15CmtDateTimeSpan::SpanFormat_Units);
}

// end - begin, 0 when negative.
quint64 nonNegativeSpan(Vtl15CmtDateTime begin, Vtl15CmtDateTime end)
{
    // Compared before subtracting, since an unsigned difference would wrap to a huge span.
    return end.nanoseconds() > begin.nanoseconds() ? end.nanoseconds() - begin.nanoseconds() : 0;
}

} // namespace

Vtl15CwgrGraphDetails::Vtl15CwgrGraphDetails(qint64 timeShift, QWidget* parent, PlotType type)
    : QFrame(parent)
    , m_timeShift(timeShift)
    , m_details(new Vtl15CwgrGraphDetailsPrivate(type, this))
    , m_plotType(type)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_details);
    Vtl15CesStyler::instance()->markChangedForPrint(this);
}

Vtl15CwgrGraphDetails::~Vtl15CwgrGraphDetails() = default;

QSize Vtl15CwgrGraphDetails::minimumSizeHint() const
{
    return QSize(180, 150);
}

void Vtl15CwgrGraphDetails::slotStateChanged(Vtl15IegeScene* scene, PlotType type)
{
    m_plotType = type;
    // Without a scene the earlier scene and texts stay, but the new type is already stored and
    // counts at the next refresh.
    if (!scene)
        return;
    m_scene = scene;
    refresh();
}

void Vtl15CwgrGraphDetails::slotStateChanged(Vtl15IegeScene* scene)
{
    // Resets the plot type to the default, also when the other overload had set one.
    slotStateChanged(scene, PlotType());
}

void Vtl15CwgrGraphDetails::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        m_details->retranslate();
        refresh();
    }
    QFrame::changeEvent(event);
}

void Vtl15CwgrGraphDetails::refresh()
{
    const qint64 sceneBegin = m_scene ? m_scene->horizontalBegin() : 0;
    const qint64 sceneEnd = m_scene ? m_scene->horizontalEnd() : 0;
    const bool explicitRange = m_begin.isValid() && m_end.isValid();

    // The shift moves a time; no time (no scene yet, no explicit begin) stays none.
    const auto shownTime = [this](Vtl15CmtDateTime time) {
        return Vtl15CegDateTimeFormater::format(
            time.isValid() ? shiftedTime(qint64(time.nanoseconds()), m_timeShift) : time,
            kDetailsDateTimeKind);
    };
    // Shift 0 here, because shownTime adds m_timeShift; passing it here too would count it twice.
    const Vtl15CmtDateTime start = m_begin.isValid() ? m_begin : shiftedTime(sceneBegin, 0);
    m_details->setText(0, shownTime(start));

    const quint64 sceneSpan =
        m_scene && sceneEnd > sceneBegin ? quint64(sceneEnd) - quint64(sceneBegin) : 0;
    // Event and time plots take the scene's span, other plots the explicit range when both its
    // ends are valid. An event plot over a 10 s scene with an explicit range of 3 s shows both
    // spans, 10 s first.
    const quint64 timeSpan = !m_plotType.isEventPlot() && !m_plotType.isTimePlot() && explicitRange
        ? nonNegativeSpan(m_begin, m_end)
        : sceneSpan;
    // Without an explicit range this equals timeSpan, so an event plot shows the same span twice.
    const quint64 eventSpan =
        m_plotType.isEventPlot() && explicitRange ? nonNegativeSpan(m_begin, m_end) : timeSpan;
    m_details->setText(1,
                       m_plotType.isEventPlot()
                           ? spanOf(timeSpan) + QStringLiteral(" / ") + spanOf(eventSpan)
                           : spanOf(timeSpan));

    // Start and end are chosen separately: one valid explicit time replaces its own text, while
    // the span needs both.
    const Vtl15CmtDateTime end = m_end.isValid() ? m_end : shiftedTime(sceneEnd, 0);
    m_details->setText(2, shownTime(end));
}

QString Vtl15CwgrGraphDetails::startText() const
{
    return m_details->text(0);
}

QString Vtl15CwgrGraphDetails::spanText() const
{
    return m_details->text(1);
}

QString Vtl15CwgrGraphDetails::endText() const
{
    return m_details->text(2);
}

} // namespace Vtl15
