/*
 * Presents the begin and end of one recording period, each with its time and the reason for it,
 * and reports a double-click on either side. setPeriod copies what it needs from the period and
 * refills the labels. The time shift applies to the displayed text only: the stored times, and
 * those sent with the signals, stay unshifted.
 */
#include "Vtl15CwgTimelineSelectorDate.h"

#include "CommonRepresentationsClamps.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initRangeMarks()
{
    Q_INIT_RESOURCE(timelineselector);
}

namespace Vtl15 {

namespace {

// The first reason code without a text.
constexpr quint8 kFirstSilentReason = 15;

// The macro only marks the text for translation. reasonText translates it at each call, with the
// same context string, which has to match for the text to be found.
const char kUserReason[] = QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "User");

using ReasonRow = QPair<int, const char*>;

const Vtl15CmgMap<int, const char*>& reasonTexts()
{
    // Built once, on first use, and shared by all instances. Codes below kFirstSilentReason that
    // have no row here, such as 4, fall back to the user text.
    static const Vtl15CmgMap<int, const char*> table = Vtl15CmgMap<int, const char*>()
        << ReasonRow(3, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Resumption"))
        << ReasonRow(13, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Resumption"))
        << ReasonRow(7, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Reset"))
        << ReasonRow(8, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Memory"))
        << ReasonRow(9, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Battery"))
        << ReasonRow(10, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Card"))
        << ReasonRow(11, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Temperature"))
        << ReasonRow(14, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Unknown"));
    return table;
}

} // namespace

Vtl15CwgTimelineSelectorDate::Vtl15CwgTimelineSelectorDate(qint64 timeShift, QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_timeShift(timeShift)
{
    // This static library does not register its pictures by itself.
    static std::once_flag marksRegistered;
    // Comes before setupUi so that the pictures are registered when the form is built; the flag
    // limits it to one run per process.
    std::call_once(marksRegistered, initRangeMarks);
    m_ui.setupUi(this);
}

QString Vtl15CwgTimelineSelectorDate::reasonText(quint8 code)
{
    // Code 3 gives "Resumption", code 4 gives "User", and code 15 or above gives an empty string.
    if (code >= kFirstSilentReason)
        return QString();
    const char* text = reasonTexts().value(code, kUserReason);
    return QCoreApplication::translate("Vtl15::Vtl15CwgTimelineSelectorDate", text);
}

void Vtl15CwgTimelineSelectorDate::setPeriod(const RecordingPeriod& period)
{
    m_begin = period.beginDateTime();
    m_end = period.endDateTime();
    m_startReason = period.firstChannel();
    m_stopReason = period.secondChannel();
    m_clampType = period.probeType();
    updateTexts();
}

QString Vtl15CwgTimelineSelectorDate::shiftedText(Vtl15CmtDateTime time) const
{
    // The sum is done in signed numbers because the shift may be negative. It is in nanoseconds: a
    // shift of 3600000000000 shows 10:00:00 as 11:00:00.
    const Vtl15CmtDateTime shown(quint64(qint64(time.nanoseconds()) + m_timeShift));
    return Vtl15CegDateTimeFormater::format(shown,
                                            Vtl15CegDateTimeFormater::DateTimeFormat_Seconds);
}

void Vtl15CwgTimelineSelectorDate::updateTexts()
{
    if (!m_ui.begin_date)
        return;
    m_ui.begin_date->setText(shiftedText(m_begin));
    m_ui.end_date->setText(shiftedText(m_end));
    QString clamp;
    // Type 0 adds nothing, giving "(Battery)"; any other type gives "(Battery / name)". Only the
    // begin line names the clamp.
    if (m_clampType != 0)
        clamp = QStringLiteral(" / ")
            + QString::fromStdString(CommonRepresentations::clampDisplayName(m_clampType));
    m_ui.begin_description->setText(QLatin1Char('(') + reasonText(m_startReason) + clamp
                                    + QLatin1Char(')'));
    m_ui.end_description->setText(QLatin1Char('(') + reasonText(m_stopReason) + QLatin1Char(')'));
}

bool Vtl15CwgTimelineSelectorDate::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A double-click that a child does not accept arrives here with its position in this
        // widget's coordinates, and childAt tells which child lies under it. Icon and date count
        // as one target; the reason texts do not react.
        const QWidget* under = childAt(mouse->localPos().toPoint());
        if (under == m_ui.begin_icon || under == m_ui.begin_date)
            emit signalBeginSelected(m_begin);
        else if (under == m_ui.end_icon || under == m_ui.end_date)
            emit signalEndSelected(m_end);
    }
    // The base class still gets every event, the double-click included.
    return Vtl15CwgWidget::event(event);
}

} // namespace Vtl15
