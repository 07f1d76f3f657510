// ctest-labels: gui
// The schedule of a recording over a settings document's periods: the chain of start and stop
// buttons, times that never lie before the previous one, the lengths, the total and the memory
// estimate, periods the analyzer does not offer, read-only use and storing back.
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CwgDateTimeInterval.h"
#include "Vtl15CwgDateTimeToggle.h"
#include "Vtl15CwgLineEdit.h"
#include "Vtl15CwgToolButton.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

using Mask = QVector<bool>;

const QDateTime kBase(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
constexpr double kMiB = 1024.0 * 1024.0;

Vtl15CpsPeriods& periodsOf(Vtl15Cps& document)
{
    return document.measurementPoint(Vtl15CmgMeasurementPointNumber(0)).periods();
}

void setPeriod(Vtl15CpsPeriods& periods, int number, const QDateTime& start, const QDateTime& stop,
               bool on = true)
{
    Vtl15CpsSinglePeriod& period = periods.period(number);
    period.setStartEnabled(on);
    period.setStopEnabled(on);
    period.startDateTime().setValue(start);
    period.stopDateTime().setValue(stop);
}

// Four periods of a day each, one a day after the other, all switched on.
void setFourDays(Vtl15CpsPeriods& periods)
{
    for (int number = 1; number <= 4; ++number) {
        const QDateTime start = kBase.addDays(2 * (number - 1));
        setPeriod(periods, number, start, start.addDays(1));
    }
}

Vtl15CwgToolButton* chainButton(const Vtl15CwgDateTimeInterval& widget, int i)
{
    return i % 2 == 0 ? widget.startButton(i / 2) : widget.stopButton(i / 2);
}

Vtl15CwgDateTimeToggle* chainEditor(const Vtl15CwgDateTimeInterval& widget, int i)
{
    return i % 2 == 0 ? widget.startEditor(i / 2) : widget.stopEditor(i / 2);
}

QString lengthText(qint64 seconds)
{
    return Vtl15CmtDateTimeSpan::fromSeconds(quint64(seconds)).toString();
}

// Editors follow their buttons; a span field is on exactly when both ends of its period are.
void verifyEditorsAndSpans(const Vtl15CwgDateTimeInterval& widget)
{
    for (int i = 0; i < 8; ++i)
        QCOMPARE(chainEditor(widget, i)->isEnabled(), chainButton(widget, i)->isChecked());
    for (int row = 0; row < 4; ++row) {
        const bool complete = widget.startButton(row)->isChecked()
            && widget.stopButton(row)->isChecked() && widget.isPeriodEnabled(row + 1);
        QCOMPARE(widget.spanField(row)->isEnabled(), complete);
        if (!complete)
            QVERIFY(widget.spanField(row)->text().isEmpty());
    }
}

} // namespace

class TstVtl15CwgDateTimeInterval : public QObject
{
    Q_OBJECT

private slots:
    void everyPeriodHasItsPicture()
    {
        Vtl15CwgDateTimeInterval widget;
        for (int number = 1; number <= 4; ++number) {
            const auto* picture =
                widget.findChild<QLabel*>(QStringLiteral("Icon_id_%1").arg(number));
            QVERIFY(picture != nullptr);
            QVERIFY2(!picture->pixmap(Qt::ReturnByValue).isNull(),
                     qPrintable(picture->objectName()));
        }
    }

    // From an empty schedule, the user clicks buttons of the chain in turn.
    void theButtonsFormOneChain_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<Mask>("enabled");
        QTest::addColumn<Mask>("checked");
        const bool o = true;
        const bool _ = false;
        QTest::newRow("nothing") << QList<int>{} << Mask{o, _, _, _, _, _, _, _}
                                 << Mask{_, _, _, _, _, _, _, _};
        QTest::newRow("start 1") << QList<int>{0} << Mask{o, o, _, _, _, _, _, _}
                                 << Mask{o, _, _, _, _, _, _, _};
        QTest::newRow("stop 1 opens start 2 only")
            << QList<int>{0, 1} << Mask{o, o, o, _, _, _, _, _} << Mask{o, o, _, _, _, _, _, _};
        QTest::newRow("start 2") << QList<int>{0, 1, 2} << Mask{o, o, o, o, _, _, _, _}
                                 << Mask{o, o, o, _, _, _, _, _};
        QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << Mask{o, o, o, o, o, o, o, o}
                             << Mask{o, o, o, o, o, o, o, o};
        QTest::newRow("start 1 off closes everything")
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 0} << Mask{o, _, _, _, _, _, _, _}
            << Mask{_, _, _, _, _, _, _, _};
        QTest::newRow("stop 2 off closes the rest")
            << QList<int>{0, 1, 2, 3, 4, 5, 3} << Mask{o, o, o, o, _, _, _, _}
            << Mask{o, o, o, _, _, _, _, _};
    }

    void theButtonsFormOneChain()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(Mask, enabled);
        QFETCH(Mask, checked);
        Vtl15Cps document;
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periodsOf(document), 0.0, 0.0);
        QSignalSpy spy(&widget, &Vtl15CwgDateTimeInterval::signalChanged);
        for (const int i : clicks)
            chainButton(widget, i)->click();
        QCOMPARE(spy.count(), clicks.size());
        for (int i = 0; i < 8; ++i) {
            QVERIFY2(chainButton(widget, i)->isEnabled() == enabled.at(i),
                     qPrintable(QString::number(i)));
            QVERIFY2(chainButton(widget, i)->isChecked() == checked.at(i),
                     qPrintable(QString::number(i)));
        }
        verifyEditorsAndSpans(widget);
    }

    // A time set before the one before it in the chain moves up to it at once, and every later
    // time that then lies before it follows; a later time is never moved back.
    void timesNeverLieBeforeThePreviousOne_data()
    {
        QTest::addColumn<int>("edited");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QList<QDateTime>>("chain");
        QList<QDateTime> days;
        for (int i = 0; i < 8; ++i)
            days << kBase.addDays(i);
        QList<QDateTime> stopAtStart = days;
        stopAtStart[1] = days.at(0);
        QTest::newRow("stop before its start") << 1 << days.at(0).addSecs(-3600) << stopAtStart;
        QList<QDateTime> startAtStop = days;
        startAtStop[2] = days.at(1);
        QTest::newRow("start 2 before stop 1") << 2 << days.at(1).addSecs(-60) << startAtStop;
        QList<QDateTime> later = days;
        later[3] = days.at(3).addSecs(3600);
        QTest::newRow("a later stop stays") << 3 << later.at(3) << later;
        QList<QDateTime> pushed = days;
        pushed[3] = days.at(5).addSecs(1);
        pushed[4] = pushed.at(3);
        pushed[5] = pushed.at(3);
        QTest::newRow("a later stop pushes what follows") << 3 << pushed.at(3) << pushed;
    }

    void timesNeverLieBeforeThePreviousOne()
    {
        QFETCH(int, edited);
        QFETCH(QDateTime, value);
        QFETCH(QList<QDateTime>, chain);
        Vtl15Cps document;
        for (int number = 1; number <= 4; ++number) {
            const QDateTime start = kBase.addDays(2 * (number - 1));
            setPeriod(periodsOf(document), number, start, start.addDays(1));
        }
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periodsOf(document), 0.0, 0.0);
        QSignalSpy spy(&widget, &Vtl15CwgDateTimeInterval::signalChanged);
        chainEditor(widget, edited)->setDateTime(value);
        QVERIFY(spy.count() >= 1);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(chainEditor(widget, i)->dateTime(), chain.at(i));
        // The lengths follow the schedule shown.
        const int row = edited / 2;
        QCOMPARE(widget.spanField(row)->text(),
                 lengthText(chain.at(2 * row).secsTo(chain.at(2 * row + 1))));
    }

    // The lengths of the periods switched on at both ends, their total, and the memory a
    // recording through them uses: percent of the point's memory, megabytes used and available.
    void populateShowsLengthsAndTheEstimate_data()
    {
        QTest::addColumn<int>("hours1");
        QTest::addColumn<int>("hours2");
        QTest::addColumn<bool>("on2");
        QTest::addColumn<double>("bytesPerSecond");
        QTest::addColumn<double>("capacityBytes");
        QTest::addColumn<QString>("memory");
        QTest::addColumn<qint64>("totalSeconds");
        // Half a card of 1024 MB: 1024 x 50 / 100 x 1024 x 1024 bytes.
        const double halfCard = 1024.0 * 50.0 / 100.0 * kMiB;
        QTest::newRow("two half days")
            << 12 << 12 << true << 1000.0 << halfCard << "16.1% (82.4/512MB)" << qint64(86400);
        QTest::newRow("no memory")
            << 12 << 12 << true << 1000.0 << 0.0 << "0.0% (82.4/0MB)" << qint64(86400);
        QTest::newRow("stop before start counts nothing")
            << -1 << 12 << true << 1000.0 << halfCard << "8.0% (41.2/512MB)" << qint64(43200);
        QTest::newRow("open end counts nothing")
            << 12 << 12 << false << 1000.0 << halfCard << "8.0% (41.2/512MB)" << qint64(43200);
        QTest::newRow("full card")
            << 24 << 0 << true << 6213.78 << halfCard << "100.0% (512.0/512MB)" << qint64(86400);
    }

    void populateShowsLengthsAndTheEstimate()
    {
        QFETCH(int, hours1);
        QFETCH(int, hours2);
        QFETCH(bool, on2);
        QFETCH(double, bytesPerSecond);
        QFETCH(double, capacityBytes);
        QFETCH(QString, memory);
        QFETCH(qint64, totalSeconds);
        Vtl15Cps document;
        Vtl15CpsPeriods& periods = periodsOf(document);
        setPeriod(periods, 1, kBase, kBase.addSecs(3600 * hours1));
        const QDateTime second = kBase.addDays(2);
        setPeriod(periods, 2, second, second.addSecs(3600 * hours2));
        periods.period(2).setStopEnabled(on2);
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periods, bytesPerSecond, capacityBytes);
        QCOMPARE(widget.memoryLabel()->text(), memory);
        QCOMPARE(widget.totalLabel()->text(), lengthText(totalSeconds));
        QCOMPARE(widget.spanField(0)->text(), lengthText(qMax(0, 3600 * hours1)));
        QCOMPARE(widget.spanField(1)->text(), on2 ? lengthText(3600 * hours2) : QString());
        verifyEditorsAndSpans(widget);
        // A language change keeps what the code filled in.
        QEvent languageChange(QEvent::LanguageChange);
        QApplication::sendEvent(&widget, &languageChange);
        QCOMPARE(widget.memoryLabel()->text(), memory);
        QCOMPARE(widget.totalLabel()->text(), lengthText(totalSeconds));
    }

    // Only whole seconds of the total count towards the estimate: 1.9 s at 1 000 000 bytes per
    // second is 1 000 000 bytes, 95.4 % of one MiB.
    void theEstimateCountsWholeSeconds()
    {
        Vtl15Cps document;
        Vtl15CpsPeriods& periods = periodsOf(document);
        setPeriod(periods, 1, kBase, kBase.addMSecs(1900));
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periods, 1000000.0, kMiB);
        QCOMPARE(widget.memoryLabel()->text(), QStringLiteral("95.4% (1.0/1MB)"));
    }

    // The estimate in the language chosen in the program, whatever the system's: German writes
    // the 95.4 % of one MiB as "95,4% (1,0/1MB)".
    void theEstimateFollowsTheChosenLanguage()
    {
        Vtl15Cps document;
        Vtl15CpsPeriods& periods = periodsOf(document);
        setPeriod(periods, 1, kBase, kBase.addMSecs(1900));
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periods, 1000000.0, kMiB);
        const QString shown = widget.memoryLabel()->text();
        QLocale::setDefault(before);
        QCOMPARE(shown, QStringLiteral("95,4% (1,0/1MB)"));
    }

    // Each value stands apart from its name: at least a space lies between the end of
    // "Estimated memory usage" and the estimate, and between "Total time span" and the total,
    // whatever room the row gives.
    void valuesStandApartFromTheirNames_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 0;
        QTest::newRow("wide") << 900;
    }
    void valuesStandApartFromTheirNames()
    {
        QFETCH(int, width);
        Vtl15Cps document;
        setPeriod(periodsOf(document), 1, kBase, kBase.addSecs(12 * 3600));
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periodsOf(document), 1000.0, 8192.0 * kMiB);
        widget.resize(width, widget.sizeHint().height());
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const auto textLeft = [](const QLabel* label) {
            const QRect room = label->contentsRect();
            const int advance = label->fontMetrics().horizontalAdvance(label->text());
            const int left = label->alignment() & Qt::AlignHCenter
                ? room.left() + (room.width() - advance) / 2
                : room.left();
            return label->mapTo(label->window(), QPoint(left, 0)).x();
        };
        const auto textRight = [](const QLabel* label) {
            return label->mapTo(label->window(), label->contentsRect().topLeft()).x()
                + label->fontMetrics().horizontalAdvance(label->text());
        };
        const QList<QPair<QString, QLabel*>> pairs = {
            {QStringLiteral("label_2"), widget.memoryLabel()},
            {QStringLiteral("label_3"), widget.totalLabel()}};
        for (const auto& pair : pairs) {
            const QLabel* name = widget.findChild<QLabel*>(pair.first);
            QVERIFY(name);
            const int gap = textLeft(pair.second) - textRight(name);
            QVERIFY2(gap >= name->fontMetrics().horizontalAdvance(QLatin1Char(' ')),
                     qPrintable(QStringLiteral("%1|%2: %3 px")
                                    .arg(name->text(), pair.second->text())
                                    .arg(gap)));
        }
    }

    // After the user's change the total and the estimate follow the schedule shown.
    void theEstimateFollowsTheUsersChanges()
    {
        Vtl15Cps document;
        setPeriod(periodsOf(document), 1, kBase, kBase.addSecs(12 * 3600));
        setPeriod(periodsOf(document), 2, kBase.addDays(1), kBase.addDays(1).addSecs(12 * 3600));
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periodsOf(document), 1000.0, 512.0 * kMiB);
        QCOMPARE(widget.memoryLabel()->text(), QStringLiteral("16.1% (82.4/512MB)"));
        widget.stopButton(1)->click();
        QCOMPARE(widget.totalLabel()->text(), lengthText(12 * 3600));
        QCOMPARE(widget.memoryLabel()->text(), QStringLiteral("8.0% (41.2/512MB)"));
        widget.stopEditor(0)->setDateTime(kBase.addSecs(24 * 3600));
        QCOMPARE(widget.spanField(0)->text(), lengthText(24 * 3600));
        QCOMPARE(widget.memoryLabel()->text(), QStringLiteral("16.1% (82.4/512MB)"));
    }

    // A period the analyzer lacks keeps its buttons off; the chain after it follows its buttons'
    // checked states, which only populate can change.
    void aPeriodTheAnalyzerLacksStaysOff()
    {
        Vtl15Cps document;
        setFourDays(periodsOf(document));
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periodsOf(document), 0.0, 0.0);
        QSignalSpy spy(&widget, &Vtl15CwgDateTimeInterval::signalChanged);
        widget.setPeriodEnabled(3, false);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!widget.startButton(2)->isEnabled());
        QVERIFY(!widget.stopButton(2)->isEnabled());
        QVERIFY(widget.spanField(2)->text().isEmpty());
        QVERIFY(widget.startButton(3)->isEnabled());
        verifyEditorsAndSpans(widget);

        // Switched off and on again by the user, the chain stops before period 3.
        widget.startButton(0)->click();
        for (int i = 0; i < 4; ++i)
            chainButton(widget, i)->click();
        QVERIFY(!widget.startButton(2)->isEnabled());
        QVERIFY(!widget.startButton(2)->isChecked());
        QVERIFY(!widget.startButton(3)->isEnabled());
        verifyEditorsAndSpans(widget);

        widget.setPeriodEnabled(3, true);
        QVERIFY(widget.startButton(2)->isEnabled());
        QVERIFY(widget.isPeriodEnabled(3));
    }

    // Read-only: the user's clicks change nothing, the editors refuse input, and what is enabled
    // stays so.
    void aReadOnlyScheduleIgnoresTheUser()
    {
        Vtl15Cps document;
        setPeriod(periodsOf(document), 1, kBase, kBase.addDays(1));
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periodsOf(document), 0.0, 0.0);
        widget.resize(802, 235);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.setEditable(false);
        Vtl15CwgToolButton* stop = widget.stopButton(0);
        QTest::mouseClick(stop, Qt::LeftButton, Qt::NoModifier, stop->rect().center());
        QVERIFY(stop->isChecked());
        QVERIFY(stop->isEnabled());
        QVERIFY(widget.startButton(1)->isEnabled());
        QVERIFY(!widget.startEditor(0)->isEditable());
        QVERIFY(widget.startEditor(0)->isEnabled());
        widget.setEditable(true);
        QTest::mouseClick(stop, Qt::LeftButton, Qt::NoModifier, stop->rect().center());
        QVERIFY(!stop->isChecked());
        QVERIFY(widget.startEditor(0)->isEditable());
    }

    // Store writes the shown schedule, including what the chain switched off and the times it
    // moved, and a second store changes nothing.
    void storeWritesTheShownSchedule()
    {
        Vtl15Cps document;
        setFourDays(periodsOf(document));
        Vtl15CwgDateTimeInterval widget;
        widget.populate(periodsOf(document), 0.0, 0.0);
        widget.stopButton(2)->click();
        widget.stopEditor(0)->setDateTime(kBase.addSecs(-60));

        Vtl15Cps target;
        Vtl15CpsPeriods& stored = periodsOf(target);
        QSignalSpy spy(&stored, &Vtl15Ipg::signalDataChanged);
        widget.store(stored);
        QVERIFY(spy.count() > 0);
        const Mask starts{true, true, true, false};
        const Mask stops{true, true, false, false};
        for (int number = 1; number <= 4; ++number) {
            const Vtl15CpsSinglePeriod& period = stored.period(number);
            QCOMPARE(period.isStartEnabled(), starts.at(number - 1));
            QCOMPARE(period.isStopEnabled(), stops.at(number - 1));
            QCOMPARE(period.startDateTime().value(), widget.startEditor(number - 1)->dateTime());
            QCOMPARE(period.stopDateTime().value(), widget.stopEditor(number - 1)->dateTime());
        }
        QCOMPARE(stored.period(1).stopDateTime().value(), kBase);
        QCOMPARE(stored.period(1).stopDateTime().value().timeSpec(), Qt::UTC);
        spy.clear();
        widget.store(stored);
        QCOMPARE(spy.count(), 0);
    }
};

VTL_TEST_MAIN(TstVtl15CwgDateTimeInterval)
#include "tst_vtl15cwgdatetimeinterval.moc"
