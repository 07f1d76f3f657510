/*
 * Moves a time range between the shared selection and its editors. Edits pass through
 * setSelectedBound, which takes off the time shift, into the selection; its change signal comes
 * back to slotUpdate, which fills the widgets with their signals blocked so that a refresh is not
 * taken for an edit. A new available range needs slotTotalUpdate, which sets limits and choices
 * before it shows the values. Three maps tie each span choice to its combo row and its length, and
 * they must be filled before the choices are.
 */
#include "Vtl15CwgHistoryRange.h"

#include "HistoryLogging.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDateTimeEdit.h"
#include "Vtl15CwgElidingLabel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTime>
#include <QtGui/QResizeEvent>

namespace Vtl15 {

namespace {

constexpr qint64 kSecondsPerDay = 86400;
constexpr qint64 kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr quint64 kMinutesPerHour = 60;
constexpr quint64 kHoursPerDay = 24;
constexpr quint64 kDaysPerWeek = 7;
constexpr int kHoursOfDay = 24;

using ChoiceRow = QPair<Vtl15CwgHistoryRange::AutoTimeSpan, const char*>;
// Must equal the context written in the QT_TRANSLATE_NOOP entries below, or the lookup in
// refillChoices finds no translation.
constexpr char kContext[] = "Vtl15::Vtl15CwgHistoryRange";

// The combo texts of the choices.
const Vtl15CmgMap<Vtl15CwgHistoryRange::AutoTimeSpan, const char*> kChoiceTexts =
    Vtl15CmgMap<Vtl15CwgHistoryRange::AutoTimeSpan, const char*>()
    << ChoiceRow(Vtl15CwgHistoryRange::AutoTimeSpan_Off,
                 QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgHistoryRange", "Off"))
    << ChoiceRow(Vtl15CwgHistoryRange::AutoTimeSpan_TenMinutes,
                 QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgHistoryRange", "10 minutes"))
    << ChoiceRow(Vtl15CwgHistoryRange::AutoTimeSpan_OneHour,
                 QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgHistoryRange", "1 hour"))
    << ChoiceRow(Vtl15CwgHistoryRange::AutoTimeSpan_OneDay,
                 QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgHistoryRange", "1 day"))
    << ChoiceRow(Vtl15CwgHistoryRange::AutoTimeSpan_OneWeek,
                 QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgHistoryRange", "1 week"));

// Drops the fraction: 1,999,999,999 ns gives 1 s.
qint64 wholeSeconds(quint64 nanoseconds)
{
    return static_cast<qint64>(nanoseconds / Vtl15CmtDateTimeSpan::fromSeconds(1).nanoseconds());
}

} // namespace

Vtl15CwgHistoryRange::Vtl15CwgHistoryRange(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    // Rows run from the shortest to the longest span without gaps. refillChoices relies on this
    // when it offers the rows from 0 up to the longest choice.
    m_comboIndexOf << qMakePair(AutoTimeSpan_Off, 0) << qMakePair(AutoTimeSpan_TenMinutes, 1)
                   << qMakePair(AutoTimeSpan_OneHour, 2) << qMakePair(AutoTimeSpan_OneDay, 3)
                   << qMakePair(AutoTimeSpan_OneWeek, 4);
    // The inverse map is derived, so a new choice needs its row entered only once.
    for (auto it = m_comboIndexOf.cbegin(); it != m_comboIndexOf.cend(); ++it)
        m_spanOfIndex << qMakePair(it.value(), it.key());
    m_spanOf << qMakePair(AutoTimeSpan_Off, Vtl15CmtDateTimeSpan(0))
             << qMakePair(AutoTimeSpan_TenMinutes, Vtl15CmtDateTimeSpan::fromMinutes(10))
             << qMakePair(AutoTimeSpan_OneHour, Vtl15CmtDateTimeSpan::fromMinutes(kMinutesPerHour))
             << qMakePair(AutoTimeSpan_OneDay,
                          Vtl15CmtDateTimeSpan::fromMinutes(kMinutesPerHour * kHoursPerDay))
             << qMakePair(AutoTimeSpan_OneWeek,
                          Vtl15CmtDateTimeSpan::fromMinutes(kMinutesPerHour * kHoursPerDay
                                                            * kDaysPerWeek));

    m_form.setupUi(this);
    applyDisplayFormats();
    refillChoices();
    connect(m_form.dateTimeEdit_From, &QDateTimeEdit::dateTimeChanged, this,
            &Vtl15CwgHistoryRange::slotFromChanged);
    connect(m_form.dateTimeEdit_To, &QDateTimeEdit::dateTimeChanged, this,
            &Vtl15CwgHistoryRange::slotToChanged);
    // activated comes only from the user's own choice, not from setCurrentIndex, so showing a span
    // in the combo box does not apply it again.
    connect(m_form.comboBox, qOverload<int>(&QComboBox::activated), this,
            &Vtl15CwgHistoryRange::slotAutoTimeSpanChanged);
}

Vtl15CwgHistoryRange::~Vtl15CwgHistoryRange() = default;

void Vtl15CwgHistoryRange::setSelection(const QSharedPointer<Vtl15CpaSelection>& selection)
{
    if (selection == m_selection)
        return;
    // Cuts every connection from the old selection to this editor, so its later changes cannot
    // overwrite what is shown for the new one.
    if (m_selection)
        disconnect(m_selection.data(), nullptr, this, nullptr);
    m_selection = selection;
    if (!m_selection)
        return;
    connect(m_selection.data(), &Vtl15CpaSelection::signalSelectionChanged, this,
            &Vtl15CwgHistoryRange::slotUpdate);
    // The shift first: the editors show the new range with it at once.
    m_form.dateTimeEdit_From->setTimeShift(m_selection->timeShift());
    m_form.dateTimeEdit_To->setTimeShift(m_selection->timeShift());
    slotTotalUpdate();
}

void Vtl15CwgHistoryRange::resetAutoTimeSpan()
{
    // Does not emit activated, so the selection keeps its span.
    m_form.comboBox->setCurrentIndex(m_comboIndexOf.value(AutoTimeSpan_Off));
}

void Vtl15CwgHistoryRange::retranslate()
{
    // The form's pointers are null until setupUi has run, and a language change before that has
    // nothing to update.
    if (!m_form.comboBox)
        return;
    applyDisplayFormats();
    refillChoices();
    slotUpdate();
}

void Vtl15CwgHistoryRange::applyDisplayFormats()
{
    const QString pattern = Vtl15CegDateTimeFormater::formatPattern(kEditorPattern);
    m_form.dateTimeEdit_From->setDisplayFormat(pattern);
    m_form.dateTimeEdit_To->setDisplayFormat(pattern);
}

void Vtl15CwgHistoryRange::refillChoices()
{
    Vtl15CwgComboBox* combo = m_form.comboBox;
    const QSignalBlocker blocker(combo);
    // clear() drops the current row, so it is remembered here and put back after the refill.
    const int current = combo->currentIndex();
    combo->clear();
    // With one hour as the longest choice, last is 2 and the combo box gets Off, 10 minutes and 1
    // hour.
    const int last = m_comboIndexOf.value(m_longestChoice);
    for (int index = 0; index <= last; ++index)
        combo->addItem(
            QCoreApplication::translate(kContext, kChoiceTexts.value(m_spanOfIndex.value(index))));
    combo->setCurrentIndex(current);
}

qlonglong Vtl15CwgHistoryRange::timeShiftSeconds()
{
    if (!m_selection)
        return 0;
    // The divisor is cast to a signed type so that a negative shift is divided as a signed number:
    // -3600 s in nanoseconds gives -3600. Fractions of a second are dropped.
    return m_selection->timeShift()
        / static_cast<qint64>(Vtl15CmtDateTimeSpan::fromSeconds(1).nanoseconds());
}

void Vtl15CwgHistoryRange::setSelectedBound(const QDateTime& shown, bool begin)
{
    // A step in a section without a calendar step comes as an invalid date-time: nothing to set.
    if (!m_selection || !shown.isValid())
        return;
    // The editors show shifted time while the selection holds unshifted time. With a shift of 3600
    // s, an edited 14:00 is stored as 13:00.
    const Vtl15CmtDateTime t = Vtl15CmtDateTime::fromQDateTime(shown.addSecs(-timeShiftSeconds()));
    if (begin)
        m_selection->setSelectedFrom(t);
    else
        m_selection->setSelectedTo(t);
}

void Vtl15CwgHistoryRange::slotFromChanged(QDateTime dateTime)
{
    setSelectedBound(dateTime, true);
}

void Vtl15CwgHistoryRange::slotToChanged(QDateTime dateTime)
{
    setSelectedBound(dateTime, false);
}

Vtl15CmtDateTime Vtl15CwgHistoryRange::alignedStart()
{
    if (!m_alignedStartValid) {
        const QDateTime begin = QDateTime::fromSecsSinceEpoch(
            wholeSeconds(m_selection->selectedFrom().nanoseconds()), Qt::UTC);
        QDate date = begin.date();
        // Integer division rounds down to the even hour before the offset is added: 09:45 gives 8
        // + 4 = 12:00. A begin of 23:10 gives 22 + 4 = 26, which is no valid QTime hour, so it is
        // carried over as 02:00 of the next day. All of this is reckoned in UTC.
        int hour = (begin.time().hour() / 2) * 2 + kAlignedHourOffset;
        if (hour >= kHoursOfDay) {
            date = date.addDays(1);
            hour -= kHoursOfDay;
        }
        m_alignedStart = Vtl15CmtDateTime::fromQDateTime(QDateTime(date, QTime(hour, 0), Qt::UTC));
        m_alignedStartValid = true;
    }
    return m_alignedStart;
}

void Vtl15CwgHistoryRange::slotAutoTimeSpanChanged(int index)
{
    if (!m_selection)
        return;
    if (m_form.comboBox->currentIndex() > 0)
        emit signalTimeIndexChanged(true);
    // An index outside the map counts as Off. Off hands the selection a span of 0, which
    // slotUpdate maps back to Off.
    const AutoTimeSpan choice = m_spanOfIndex.value(index, AutoTimeSpan_Off);
    m_selection->setSpan(static_cast<qint64>(m_spanOf.value(choice).nanoseconds()));
    if (choice == AutoTimeSpan_OneWeek || choice == AutoTimeSpan_OneDay)
        m_selection->setSelectedFrom(alignedStart());
    if (m_form.comboBox->currentIndex() > 0)
        emit signalTimeIndexChanged(false);
}

void Vtl15CwgHistoryRange::slotUpdate()
{
    if (!m_selection)
        return;
    const Vtl15CmtDateTimeRange& selected = m_selection->selectedRange();
    // A range that ends before it begins is only logged; the widgets keep what they showed last.
    if (selected.end() < selected.begin()) {
        qCWarning(lcWidgetsHistory, "%s invalid timespan\n", Q_FUNC_INFO);
        return;
    }
    {
        // Without the blockers, filling an editor would emit dateTimeChanged and write the shown
        // value back into the selection as if the user had typed it.
        const QSignalBlocker fromBlocker(m_form.dateTimeEdit_From);
        const QSignalBlocker toBlocker(m_form.dateTimeEdit_To);
        const QSignalBlocker comboBlocker(m_form.comboBox);
        m_form.dateTimeEdit_From->setDateTimeUtc(selected.begin().toQDateTime());
        m_form.dateTimeEdit_To->setDateTimeUtc(selected.end().toQDateTime());
        // The match is exact to the nanosecond. A span that equals none of the choices, such as 30
        // minutes, is shown as Off.
        AutoTimeSpan shown = AutoTimeSpan_Off;
        for (auto it = m_spanOf.cbegin(); it != m_spanOf.cend(); ++it) {
            if (static_cast<qint64>(it.value().nanoseconds()) == m_selection->span())
                shown = it.key();
        }
        m_form.comboBox->setCurrentIndex(m_comboIndexOf.value(shown));
    }
    updateLengthText();
}

void Vtl15CwgHistoryRange::updateLengthText()
{
    // For 788645 s the text gives 1 week (604800 s), 2 days (172800 s) and a time of 3 h 4 min 5 s
    // from the remaining 11045 s.
    const qint64 s = wholeSeconds(m_selection->selectedRange().span().nanoseconds());
    QString text;
    if (s >= kSecondsPerWeek)
        text += tr("weeks: %1 ").arg(s / kSecondsPerWeek);
    // Once weeks are shown the days are shown too, even as 0: exactly 604800 s reads as 1 week and
    // 0 days.
    if (s >= kSecondsPerWeek || s % kSecondsPerWeek >= kSecondsPerDay)
        text += tr("days: %1 ").arg((s % kSecondsPerWeek) / kSecondsPerDay);
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(s % kSecondsPerDay));
    text += tr("time: %1 ")
                .arg(time.toString(Vtl15CegDateTimeFormater::formatPattern(kLengthTimePattern)));
    // The label shows the span whole where the bar gives it the room, and otherwise ends it with
    // an ellipsis and gives it whole as its tooltip.
    m_form.label_TimeSpan->setText(text);
    // Comes after the new text is set, because the room needed depends on the label's size hint.
    placeSpan();
}

void Vtl15CwgHistoryRange::resizeEvent(QResizeEvent* event)
{
    Vtl15CwgWidget::resizeEvent(event);
    placeSpan();
}

// Compares the width with the room the row would need with the span in it, wherever the span is
// now. While the span is below, the frame's hint lacks it, so its width and one spacing are added
// back. Both states are thus measured alike: if the full row needs 700 px, the span goes below at
// 699 and returns at 700 instead of flipping back and forth.
void Vtl15CwgHistoryRange::placeSpan()
{
    Vtl15CwgElidingLabel* span = m_form.label_TimeSpan;
    QHBoxLayout* row = m_form.horizontalLayout;
    // The room the row asks for with the whole span in it (the row shares a shortfall between
    // the span and the spaces beside the choice).
    const int needs = m_form.frame->sizeHint().width()
        + (m_spanBelow ? row->spacing() + span->sizeHint().width() : 0);
    const bool below = width() < needs;
    // Leaves the layouts alone while the placement holds, since this runs on every resize and
    // every new length text.
    if (below == m_spanBelow)
        return;
    m_spanBelow = below;
    if (below) {
        row->removeWidget(span);
        m_form.gridLayout->addWidget(span, 1, 0, 1, 7, Qt::AlignHCenter);
    } else {
        m_form.gridLayout->removeWidget(span);
        span->setParent(m_form.frame);
        // After the begin editor and the space beside it.
        row->insertWidget(2, span);
    }
    // setParent hides a widget, so the label has to be shown again after the move.
    span->show();
}

void Vtl15CwgHistoryRange::slotTotalUpdate()
{
    if (!m_selection)
        return;
    const Vtl15CmtDateTimeRange& available = m_selection->availableRange();
    m_form.dateTimeEdit_From->setDateTimeRangeUtc(available.begin().toQDateTime(),
                                                  available.end().toQDateTime());
    m_form.dateTimeEdit_To->setDateTimeRangeUtc(available.begin().toQDateTime(),
                                                available.end().toQDateTime());
    const Vtl15CmtDateTimeSpan length = available.span();
    m_longestChoice = AutoTimeSpan_Off;
    // Relies on the map running from the shortest span to the longest, so the last match is the
    // longest. The comparison is strict: 3 hours of data offer up to 1 hour, but exactly 1 hour of
    // data offers only up to 10 minutes.
    for (auto it = m_spanOf.cbegin(); it != m_spanOf.cend(); ++it) {
        if (it.value() < length)
            m_longestChoice = it.key();
    }
    // The rows must exist before slotUpdate selects the one that matches the span.
    refillChoices();
    slotUpdate();
}

} // namespace Vtl15
