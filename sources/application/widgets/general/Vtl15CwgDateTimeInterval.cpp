/*
 * Keeps four start and stop pairs consistent with each other and derives their lengths, a total
 * and a memory estimate from them. The widgets themselves hold the flags and times: populate
 * copies the settings into them and store copies them back. A change by the user arrives in
 * slotChanged, which silences the editors, lets updateState repair the chain, recomputes the
 * lengths and then emits one signalChanged; setPeriodEnabled ends the same way. updateState has to
 * come before the lengths, because it corrects the times and decides which length fields are
 * enabled.
 */
#include "Vtl15CwgDateTimeInterval.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CwgDateTimeToggle.h"
#include "Vtl15CwgLineEdit.h"
#include "Vtl15CwgToolButton.h"

#include <QtCore/QLocale>
#include <QtWidgets/QLabel>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPeriodPictures()
{
    Q_INIT_RESOURCE(datetimeinterval);
}

namespace Vtl15 {

namespace {

// The MB in the memory label is 1024 * 1024 bytes.
constexpr double kBytesPerMegabyte = 1048576.0;
constexpr double kPercent = 100.0;
constexpr quint64 kNanosecondsPerSecond = 1000000000ULL;

// The chosen language's notation without grouping, as the memory editor shows its megabytes.
QString fixed(double value, int decimals)
{
    QLocale locale;
    // Set on a local copy, so the default locale keeps its grouping; options already set are kept.
    // 1024 is written as 1024, not as 1,024.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// The length of a period; a stop before its start counts as nothing.
Vtl15CmtDateTimeSpan lengthOf(const QDateTime& start, const QDateTime& stop)
{
    return Vtl15CmtDateTime::fromQDateTime(stop) - Vtl15CmtDateTime::fromQDateTime(start);
}

} // namespace

Vtl15CwgDateTimeInterval::Vtl15CwgDateTimeInterval(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    // This static library does not register its pictures by itself.
    static std::once_flag picturesRegistered;
    std::call_once(picturesRegistered, initPeriodPictures);
    m_ui.setupUi(this);
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    // The row lays its names and values out without spacing: each value keeps two spaces' room
    // from its name, so that "Estimated memory usage" and the estimate never run together.
    for (QLabel* value : {m_ui.label_memory, m_ui.label_total})
        value->setContentsMargins(2 * value->fontMetrics().horizontalAdvance(QLatin1Char(' ')), 0,
                                  0, 0);
    // Periods count from 1, the widget vectors from 0: the loops over m_periods look their index
    // up here, so period 3 uses index 2.
    m_periodRows << qMakePair(1, 0) << qMakePair(2, 1) << qMakePair(3, 2) << qMakePair(4, 3);
    m_periods << 1 << 2 << 3 << 4;
    m_pictures = {m_ui.Icon_id_1, m_ui.Icon_id_2, m_ui.Icon_id_3, m_ui.Icon_id_4};
    m_startButtons = {m_ui.button_beginning_1, m_ui.button_beginning_2, m_ui.button_beginning_3,
                      m_ui.button_beginning_4};
    m_stopButtons = {m_ui.button_end_1, m_ui.button_end_2, m_ui.button_end_3, m_ui.button_end_4};
    m_startEditors = {m_ui.dateTime_beginning_1, m_ui.dateTime_beginning_2,
                      m_ui.dateTime_beginning_3, m_ui.dateTime_beginning_4};
    m_stopEditors = {m_ui.dateTime_end_1, m_ui.dateTime_end_2, m_ui.dateTime_end_3,
                     m_ui.dateTime_end_4};
    m_spanFields = {m_ui.lineEdit_1, m_ui.lineEdit_2, m_ui.lineEdit_3, m_ui.lineEdit_4};
    for (int row = 0; row < kPeriodCount; ++row) {
        // Row r lands at 2r (start) and 2r + 1 (stop) in both chains, so updateState can use one
        // index for a button and its time: start 3 is at 4, stop 3 at 5.
        m_buttonChain << m_startButtons.at(row) << m_stopButtons.at(row);
        m_editorChain << m_startEditors.at(row) << m_stopEditors.at(row);
    }
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        m_rowWidgets.insert(period,
                            QList<QWidget*>{m_startButtons.at(row), m_stopButtons.at(row),
                                            m_startEditors.at(row), m_stopEditors.at(row),
                                            m_pictures.at(row), m_spanFields.at(row)});
        // clicked, not toggled: the setChecked calls in populate and updateState must not come
        // back as changes by the user.
        connect(m_startButtons.at(row), &QAbstractButton::clicked, this,
                &Vtl15CwgDateTimeInterval::slotChanged);
        connect(m_stopButtons.at(row), &QAbstractButton::clicked, this,
                &Vtl15CwgDateTimeInterval::slotChanged);
        connect(m_startEditors.at(row), &Vtl15CwgDateTimeToggle::signalChanged, this,
                &Vtl15CwgDateTimeInterval::slotChanged);
        connect(m_stopEditors.at(row), &Vtl15CwgDateTimeToggle::signalChanged, this,
                &Vtl15CwgDateTimeInterval::slotChanged);
        // Only the flag is set here. The chain rule is first applied by populate, setPeriodEnabled
        // or a change by the user.
        m_periodEnabled.insert(period, true);
    }
}

Vtl15CwgDateTimeInterval::~Vtl15CwgDateTimeInterval() = default;

void Vtl15CwgDateTimeInterval::retranslate()
{
    retranslateUi();
}

void Vtl15CwgDateTimeInterval::retranslateUi()
{
    // The base may ask before the form is built.
    if (m_ui.label_period == nullptr)
        return;
    m_ui.retranslateUi(this);
}

int Vtl15CwgDateTimeInterval::periodOfRow(int row) const
{
    // Reverse lookup in the period table, with period 1 as the fallback for a row that is not in
    // it.
    return m_periodRows.key(row, 1);
}

// A plain switch, not a counter: passing false unblocks at once, whoever blocked before. Calls
// must therefore not be nested, or the inner one ends the outer one's protection early.
void Vtl15CwgDateTimeInterval::blockEditorSignals(bool block)
{
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        m_startEditors.at(row)->blockSignals(block);
        m_stopEditors.at(row)->blockSignals(block);
        m_startButtons.at(row)->blockSignals(block);
        m_stopButtons.at(row)->blockSignals(block);
    }
}

void Vtl15CwgDateTimeInterval::slotChanged()
{
    // updateState may move several later times, and each move would otherwise announce itself and
    // enter this slot again.
    blockEditorSignals(true);
    updateState();
    showLengthsOfTheSchedule();
    blockEditorSignals(false);
    // Sent after unblocking, when flags, times and lengths agree, so a listener may read or store
    // the schedule right away.
    emit signalChanged();
}

void Vtl15CwgDateTimeInterval::setPeriodEnabled(int period, bool enabled)
{
    blockEditorSignals(true);
    m_periodEnabled.insert(period, enabled);
    const QList<QWidget*> widgets = m_rowWidgets.value(period);
    // A first pass over the whole row; updateState then disables again what the chain forbids,
    // such as the start 2 button while stop 1 is off.
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
    updateState();
    showLengthsOfTheSchedule();
    blockEditorSignals(false);
    emit signalChanged();
}

void Vtl15CwgDateTimeInterval::setEditable(bool editable)
{
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        m_startButtons.at(row)->setInteractive(editable);
        m_stopButtons.at(row)->setInteractive(editable);
        m_startEditors.at(row)->setEditable(editable);
        m_stopEditors.at(row)->setEditable(editable);
    }
}

void Vtl15CwgDateTimeInterval::updateState()
{
    // Along the chain: each button follows the one before it, and each time is kept from lying
    // before the time before it. The chain's first button is the user's alone.
    for (int i = 1; i < m_buttonChain.size(); ++i) {
        Vtl15CwgToolButton* button = m_buttonChain.at(i);
        int row = m_startButtons.indexOf(button);
        if (row < 0)
            row = m_stopButtons.indexOf(button);
        const bool available = m_periodEnabled.value(periodOfRow(row), true);
        // The button before has already been settled in this pass, so switching one off runs down
        // the chain: with stop 1 off, start 2 is unchecked, then stop 2, and so on to stop 4.
        if (m_buttonChain.at(i - 1)->isChecked()) {
            button->setEnabled(available);
        } else {
            button->setChecked(false);
            button->setEnabled(false);
        }
        if (available) {
            // Compared with the time before as already corrected: with start 1 at 10:00, stop 1 at
            // 09:00 and start 2 at 09:30, both later times become 10:00. Equal times are allowed
            // and give a length of zero.
            const QDateTime before = m_editorChain.at(i - 1)->dateTime();
            if (m_editorChain.at(i)->dateTime() < before)
                m_editorChain.at(i)->setDateTime(before);
        }
    }
    // Needs the finished chain: a button unchecked above must also disable its time and clear the
    // length of its period.
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        const bool startOn = m_startButtons.at(row)->isChecked();
        const bool stopOn = m_stopButtons.at(row)->isChecked();
        m_startEditors.at(row)->setEnabled(startOn);
        m_stopEditors.at(row)->setEnabled(stopOn);
        Vtl15CwgLineEdit* span = m_spanFields.at(row);
        if (startOn && stopOn && m_periodEnabled.value(period, true)) {
            span->setEnabled(true);
        } else {
            span->setEnabled(false);
            span->clear();
        }
    }
}

void Vtl15CwgDateTimeInterval::populate(const Vtl15CpsPeriods& periods, double bytesPerSecond,
                                        double capacityBytes)
{
    // Stored before any editor is touched: signals are not blocked here, so a time that changes
    // below runs slotChanged, which already needs these values in showTotals.
    m_hasEstimate = true;
    m_bytesPerSecond = bytesPerSecond;
    m_capacityBytes = capacityBytes;
    Vtl15CmtDateTimeSpan total;
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        const Vtl15CpsSinglePeriod& section = periods.period(period);
        // The flags go in before the times, so that a slotChanged set off by a time of this row
        // sees the row's new flags. Checking a button triggers nothing itself.
        m_startButtons.at(row)->setChecked(section.isStartEnabled());
        m_stopButtons.at(row)->setChecked(section.isStopEnabled());
        m_startEditors.at(row)->setDateTime(section.startDateTime());
        m_stopEditors.at(row)->setDateTime(section.stopDateTime());
        Vtl15CwgLineEdit* span = m_spanFields.at(row);
        if (section.isStartEnabled() && section.isStopEnabled()) {
            const Vtl15CmtDateTimeSpan length =
                lengthOf(section.startDateTime(), section.stopDateTime());
            total += length;
            span->setText(length.toString(Vtl15CmtDateTimeSpan::SpanFormat_Default));
            span->setEnabled(true);
        } else {
            span->clear();
            span->setEnabled(false);
        }
    }
    showTotals(total.nanoseconds());
    // Clears the length of a period that is complete but disabled. If it has to move a time, that
    // editor's signal runs slotChanged, which recomputes the lengths and the total shown just
    // before.
    updateState();
}

void Vtl15CwgDateTimeInterval::showLengthsOfTheSchedule()
{
    // After a change by the user the lengths follow the shown schedule, so that no field keeps
    // the length of times that are no longer shown.
    Vtl15CmtDateTimeSpan total;
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        // An incomplete period adds nothing to the total; updateState has already cleared its
        // field.
        if (!m_startButtons.at(row)->isChecked() || !m_stopButtons.at(row)->isChecked())
            continue;
        const Vtl15CmtDateTimeSpan length =
            lengthOf(m_startEditors.at(row)->dateTime(), m_stopEditors.at(row)->dateTime());
        total += length;
        Vtl15CwgLineEdit* span = m_spanFields.at(row);
        // updateState disabled and cleared the field of an unavailable period; writing to it would
        // bring the length back.
        if (span->isEnabled())
            span->setText(length.toString(Vtl15CmtDateTimeSpan::SpanFormat_Default));
    }
    showTotals(total.nanoseconds());
}

void Vtl15CwgDateTimeInterval::showTotals(quint64 totalNs)
{
    m_ui.label_total->setText(
        Vtl15CmtDateTimeSpan(totalNs).toString(Vtl15CmtDateTimeSpan::SpanFormat_Default));
    // Until the first populate there is no rate to calculate with: the total is shown, the memory
    // label is left as it is.
    if (!m_hasEstimate)
        return;
    // Whole seconds only: 1,999,999,999 ns count as 1 second.
    const quint64 seconds = totalNs / kNanosecondsPerSecond;
    const double estimatedBytes = double(seconds) * m_bytesPerSecond;
    // A capacity of zero shows 0 % instead of dividing by it. The share is not capped, so a
    // schedule too long for the memory shows more than 100 %. Example: 600 s at 1,048,576 bytes
    // per second are 600 MB; of 1024 MB that is 58.59 %, shown as 58.6% (600.0/1024MB).
    const double share = m_capacityBytes > 0.0 ? estimatedBytes / m_capacityBytes * kPercent : 0.0;
    m_ui.label_memory->setText(QStringLiteral("%1% (%2/%3MB)")
                                   .arg(fixed(share, 1),
                                        fixed(estimatedBytes / kBytesPerMegabyte, 1),
                                        fixed(m_capacityBytes / kBytesPerMegabyte, 0)));
}

void Vtl15CwgDateTimeInterval::store(Vtl15CpsPeriods& periods) const
{
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        Vtl15CpsSinglePeriod& section = periods.period(period);
        section.setStartEnabled(m_startButtons.at(row)->isChecked());
        section.setStopEnabled(m_stopButtons.at(row)->isChecked());
        // Written even when the start or stop is switched off, so its time is still there when it
        // is switched on again.
        section.startDateTime().setValue(m_startEditors.at(row)->dateTime());
        section.stopDateTime().setValue(m_stopEditors.at(row)->dateTime());
    }
}

} // namespace Vtl15
