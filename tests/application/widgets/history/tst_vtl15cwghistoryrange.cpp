// ctest-labels: gui
// The range editor of the analysis selection: the editors with the selection's time shift, the
// span choices offered for the available range, the length text, the span choice with its
// aligned begin and its notifications, and edits that reach the selection.
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDateTimeEdit.h"
#include "Vtl15CwgElidingLabel.h"
#include "Vtl15CwgHistoryRange.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Vtl15;

namespace {

// 3600 seconds of 1,000,000,000 nanoseconds each; the lengths here need 64 bits.
constexpr qint64 kHourNs = 3600000000000LL;
constexpr qint64 kDayNs = 24 * kHourNs;

// Builds a time in March 2021. The parts are narrowed to quint8, so they must be valid calendar
// values. These are the unshifted times of the selection: at(4, 13, 25) appears in the editors as
// 15:25.
Vtl15CmtDateTime at(int day, int hour, int minute, int second = 0)
{
    Vtl15CmtDateTime time;
    time.setDateTime(2021, 3, quint8(day), quint8(hour), quint8(minute), quint8(second));
    return time;
}

// Adds on the unsigned nanosecond count, carrying over days: plus(at(1, 0, 0), kDayNs) equals
// at(2, 0, 0).
Vtl15CmtDateTime plus(Vtl15CmtDateTime time, qint64 nanoseconds)
{
    return Vtl15CmtDateTime(time.nanoseconds() + static_cast<quint64>(nanoseconds));
}

// A selection of March 2021 from the 1st to the 29th, shown two hours ahead.
struct Fixture
{
    // The selection is held by a shared pointer, which is also handed to the widget.
    explicit Fixture(qint64 shift = 2 * kHourNs)
        : selection(new Vtl15CpaSelection(shift, 0))
    {
        // 28 days are available, more than the longest choice of one week, so all five choices are
        // offered; the selected span is 25 hours.
        selection->setRange(Vtl15CmtDateTimeRange(at(1, 0, 0), at(29, 0, 0)));
        selection->setSelectedRange(at(4, 13, 25), at(5, 14, 25));
        range.setSelection(selection);
    }

    // Lists the texts in box order, so a position in the list is the index that
    // slotAutoTimeSpanChanged takes: 0 Off, 1 ten minutes, 2 an hour, 3 a day, 4 a week.
    QStringList choices() const
    {
        QStringList texts;
        for (int i = 0; i < range.form().comboBox->count(); ++i)
            texts << range.form().comboBox->itemText(i);
        return texts;
    }

    // Declared before the widget, so it is constructed first and the widget is destroyed before
    // this reference is released.
    QSharedPointer<Vtl15CpaSelection> selection;
    Vtl15CwgHistoryRange range;
};

} // namespace

// Checks the range widget against a real selection in both directions: changes of the selection
// must show in the editors, the choices and the length text, and edits or span choices must reach
// the selection. Selection times are unshifted, while the editors show them moved by the time
// shift, so expected values differ by two hours depending on the side that is read.
class TstVtl15CwgHistoryRange : public QObject
{
    Q_OBJECT

private slots:
    void editorsShowTheSelectionShifted()
    {
        Fixture f;
        const Ui_Vtl15CwgHistoryRange& form = f.range.form();
        QCOMPARE(form.dateTimeEdit_From->timeShift(), 2 * kHourNs);
        // 13:25 plus two hours. The shifted time is labelled Qt::UTC, which keeps the comparison
        // independent of the time zone of the machine.
        QCOMPARE(form.dateTimeEdit_From->dateTime(),
                 QDateTime(QDate(2021, 3, 4), QTime(15, 25), Qt::UTC));
        QCOMPARE(form.dateTimeEdit_To->dateTime(),
                 QDateTime(QDate(2021, 3, 5), QTime(16, 25), Qt::UTC));
        // The limits are shifted like the values: the available range begins at midnight and the
        // editor allows 02:00 onwards.
        QCOMPARE(form.dateTimeEdit_From->minimumDateTime(),
                 QDateTime(QDate(2021, 3, 1), QTime(2, 0), Qt::UTC));
        QCOMPARE(form.dateTimeEdit_To->maximumDateTime(),
                 QDateTime(QDate(2021, 3, 29), QTime(2, 0), Qt::UTC));
        QCOMPARE(form.dateTimeEdit_From->displayFormat(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The widget reports the shift in seconds, the editor in nanoseconds: 2 * 3600 = 7200.
        QCOMPARE(f.range.timeShiftSeconds(), qlonglong(7200));
        // A change of the selection shows at once.
        f.selection->setSelectedFrom(at(5, 0, 0));
        // dateTimeUtc takes the shift off again, so it matches the selection directly.
        QCOMPARE(form.dateTimeEdit_From->dateTimeUtc(),
                 QDateTime(QDate(2021, 3, 5), QTime(0, 0), Qt::UTC));
    }

    void spansShorterThanTheAvailableRangeAreOffered_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("five minutes") << qint64(300000000000LL) << QStringList{"Off"};
        // The comparison is strict: a span equal to the available range is not offered, and the
        // next row shows that one nanosecond more is enough.
        QTest::newRow("exactly ten minutes") << qint64(600000000000LL) << QStringList{"Off"};
        QTest::newRow("ten minutes and a nanosecond")
            << qint64(600000000001LL) << QStringList{"Off", "10 minutes"};
        QTest::newRow("exactly one hour") << kHourNs << QStringList{"Off", "10 minutes"};
        QTest::newRow("exactly one week")
            << 7 * kDayNs << QStringList{"Off", "10 minutes", "1 hour", "1 day"};
        QTest::newRow("two days") << 2 * kDayNs
                                  << QStringList{"Off", "10 minutes", "1 hour", "1 day"};
        QTest::newRow("four weeks")
            << 28 * kDayNs << QStringList{"Off", "10 minutes", "1 hour", "1 day", "1 week"};
    }

    void spansShorterThanTheAvailableRangeAreOffered()
    {
        QFETCH(qint64, length);
        QFETCH(QStringList, choices);
        Fixture f;
        f.selection->setRange(Vtl15CmtDateTimeRange(at(1, 0, 0), plus(at(1, 0, 0), length)));
        // Rebuilds the choices from the new available range before they are read.
        f.range.slotTotalUpdate();
        QCOMPARE(f.choices(), choices);
        // Off is at index 0, so with Off alone the longest choice is 0, and with all five texts it
        // is 4.
        QCOMPARE(int(f.range.longestChoice()), choices.size() - 1);
    }

    void theLengthIsShownInWeeksDaysAndTime_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("text");
        // Weeks and days are left out while they are zero, but days appear as 0 once there is a
        // week. The trailing space is part of the text.
        QTest::newRow("half an hour") << kHourNs / 2 << "time: 00:30:00 ";
        QTest::newRow("nothing") << qint64(0) << "time: 00:00:00 ";
        QTest::newRow("a second short of a day") << kDayNs - 1000000000LL << "time: 23:59:59 ";
        QTest::newRow("exactly one day") << kDayNs << "days: 1 time: 00:00:00 ";
        QTest::newRow("25 hours") << 25 * kHourNs << "days: 1 time: 01:00:00 ";
        QTest::newRow("one week") << 7 * kDayNs << "weeks: 1 days: 0 time: 00:00:00 ";
        // 245 seconds are 4 minutes and 5 seconds, and 8 days split into one week and one day.
        QTest::newRow("eight days and more")
            << 8 * kDayNs + 3 * kHourNs + 245000000000LL << "weeks: 1 days: 1 time: 03:04:05 ";
    }

    void theLengthIsShownInWeeksDaysAndTime()
    {
        QFETCH(qint64, length);
        QFETCH(QString, text);
        Fixture f;
        f.selection->setSelectedRange(at(2, 0, 0), plus(at(2, 0, 0), length));
        QCOMPARE(f.range.form().label_TimeSpan->wholeText(), text);
    }

    // A bar wide enough keeps the span in its row; a narrower one puts it on a row of its own
    // below the editors and the choice, whole there too, and takes it back when widened. The
    // span is never under another widget of the bar.
    void theSpanStandsWholeBesideOrBelowTheChoice()
    {
        // The bar within a window that leaves its size to the test.
        QWidget window;
        window.resize(1700, 200);
        Fixture f;
        // The window becomes the parent of a member of the fixture. The fixture is declared after
        // the window and so is destroyed first, which detaches the bar; in the other order the
        // window would delete an object it did not allocate.
        f.range.setParent(&window);
        f.selection->setSelectedRange(at(2, 0, 0), plus(at(2, 0, 0), 8 * kDayNs));
        const Ui_Vtl15CwgHistoryRange& form = f.range.form();
        // The span changes its parent between the two layouts, so positions are mapped to the bar
        // before they are compared.
        const auto place = [&](const QWidget* widget) {
            return QRect(widget->mapTo(&f.range, QPoint(0, 0)), widget->size());
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const int width : {1600, 450, 1600}) {
            // As high as two rows need.
            f.range.setGeometry(0, 0, width, 120);
            const QWidget* span = form.label_TimeSpan;
            // The parent tells the layout: the frame when the span stands in the row, another
            // widget when it has its own. The check is retried because the move may need a turn of
            // the event loop.
            QTRY_COMPARE(span->parentWidget() == form.frame, width == 1600);
            QCOMPARE(form.label_TimeSpan->text(),
                     QStringLiteral("weeks: 1 days: 1 time: 00:00:00 "));
            for (const QWidget* other :
                 QList<const QWidget*>{form.dateTimeEdit_From, form.comboBox, form.dateTimeEdit_To})
                QVERIFY2(!place(span).intersects(place(other)), qPrintable(other->objectName()));
            QVERIFY(f.range.rect().contains(place(span)));
        }
    }

    void aDayOrWeekSpanBeginsAtAnAlignedHour_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Vtl15CmtDateTime>("begin");
        QTest::addColumn<Vtl15CmtDateTime>("aligned");
        QTest::addColumn<qint64>("span");
        // In the day and week rows the begin is the last even hour plus four hours: 13:25 goes
        // back to 12:00 and on to 16:00, and 23:59 goes to 22:00 and on to 02:00 of the next day.
        QTest::newRow("day at 13:25") << 3 << at(4, 13, 25) << at(4, 16, 0) << kDayNs;
        QTest::newRow("day at 21:10") << 3 << at(4, 21, 10) << at(5, 0, 0) << kDayNs;
        QTest::newRow("day at 23:59") << 3 << at(4, 23, 59) << at(5, 2, 0) << kDayNs;
        QTest::newRow("week at midnight") << 4 << at(4, 0, 0) << at(4, 4, 0) << 7 * kDayNs;
        QTest::newRow("week at 06:59") << 4 << at(4, 6, 59, 59) << at(4, 10, 0) << 7 * kDayNs;
        QTest::newRow("an hour keeps its begin") << 2 << at(4, 13, 25) << at(4, 13, 25) << kHourNs;
    }

    void aDayOrWeekSpanBeginsAtAnAlignedHour()
    {
        QFETCH(int, index);
        QFETCH(Vtl15CmtDateTime, begin);
        QFETCH(Vtl15CmtDateTime, aligned);
        QFETCH(qint64, span);
        Fixture f;
        // The end on the 9th is only a start value; the choice replaces it with the aligned begin
        // plus the span.
        f.selection->setSelectedRange(begin, at(9, 0, 0));
        f.range.slotAutoTimeSpanChanged(index);
        QCOMPARE(f.selection->span(), span);
        QCOMPARE(f.selection->selectedFrom(), aligned);
        QCOMPARE(f.selection->selectedTo(), plus(aligned, span));
        // The slot was called directly, so the box has to be brought to the same index by the
        // widget.
        QCOMPARE(f.range.form().comboBox->currentIndex(), index);
    }

    void theAlignedBeginIsComputedOnce()
    {
        Fixture f;
        f.range.slotAutoTimeSpanChanged(3);
        QCOMPARE(f.selection->selectedFrom(), at(4, 16, 0));
        f.range.slotAutoTimeSpanChanged(0);
        // Aligned afresh, the 10th at 07:00 would give 10:00 that day. The begin found by the
        // first day choice is used instead, even though Off was chosen in between.
        f.selection->setSelectedRange(at(10, 7, 0), at(12, 0, 0));
        f.range.slotAutoTimeSpanChanged(4);
        QCOMPARE(f.selection->selectedFrom(), at(4, 16, 0));
    }

    void aSpanChoiceIsAnnouncedAroundItsApplication()
    {
        Fixture f;
        QSignalSpy spy(&f.range, &Vtl15CwgHistoryRange::signalTimeIndexChanged);
        f.range.form().comboBox->setCurrentIndex(1);
        f.range.slotAutoTimeSpanChanged(1);
        // Setting the box and calling the slot together give one pair of signals, true and then
        // false.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        spy.clear();
        f.range.form().comboBox->setCurrentIndex(0);
        f.range.slotAutoTimeSpanChanged(0);
        // Off sends no such pair, yet it does act on the selection: the span becomes 0.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.selection->span(), qint64(0));
        // Resetting puts the box on Off without touching the selection.
        f.range.slotAutoTimeSpanChanged(2);
        f.range.resetAutoTimeSpan();
        QCOMPARE(f.range.form().comboBox->currentIndex(), 0);
        QCOMPARE(f.selection->span(), kHourNs);
    }

    void editsReachTheSelectionInUtc()
    {
        Fixture f;
        Vtl15CwgDateTimeEdit* from = f.range.form().dateTimeEdit_From;
        from->setDateTime(QDateTime(QDate(2021, 3, 3), QTime(12, 0), Qt::UTC));
        // The editor holds shown time, so 12:00 reaches the selection as 10:00.
        QCOMPARE(f.selection->selectedFrom(), at(3, 10, 0));
        // A step of an arrow comes as the shown time stepped.
        from->setCurrentSection(QDateTimeEdit::HourSection);
        from->stepBy(1);
        QCOMPARE(f.selection->selectedFrom(), at(3, 11, 0));
        // The slot, too, takes shown time: 02:00 less two hours is midnight of the 20th.
        f.range.slotToChanged(QDateTime(QDate(2021, 3, 20), QTime(2, 0), Qt::UTC));
        QCOMPARE(f.selection->selectedTo(), at(20, 0, 0));
    }

    void aStepWithoutCalendarMeaningChangesNothing()
    {
        Fixture f;
        QSignalSpy spy(f.selection.data(), &Vtl15CpaSelection::signalSelectionChanged);
        // A default QDateTime is invalid and cannot be converted, so the slots have to drop it
        // before they touch the selection.
        f.range.slotFromChanged(QDateTime());
        f.range.slotToChanged(QDateTime());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.selection->selectedFrom(), at(4, 13, 25));
    }

    void withoutASelectionNothingHappens()
    {
        // No setSelection call here, so each of these slots runs without a selection to read or
        // write.
        Vtl15CwgHistoryRange range;
        QSignalSpy spy(&range, &Vtl15CwgHistoryRange::signalTimeIndexChanged);
        range.slotTotalUpdate();
        range.slotUpdate();
        range.slotAutoTimeSpanChanged(3);
        range.slotFromChanged(QDateTime(QDate(2021, 3, 3), QTime(12, 0), Qt::UTC));
        QCOMPARE(spy.count(), 0);
        // A single entry remains in the box, since there is no available range to offer spans for.
        QCOMPARE(range.form().comboBox->count(), 1);
        QCOMPARE(range.timeShiftSeconds(), qlonglong(0));
    }
};

VTL_TEST_MAIN(TstVtl15CwgHistoryRange)
#include "tst_vtl15cwghistoryrange.moc"
