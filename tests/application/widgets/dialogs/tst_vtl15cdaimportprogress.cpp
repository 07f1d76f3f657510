// ctest-labels: gui
// The download progress window: speed and estimated time from the progress data once a second
// (a percentage outside its range or a start in the future gives no wrapped estimate), the page
// of the communication-mode switch at 0 % and 100 %, the last update at 100 %, and a close that is
// refused and reported once per press.
#include "Vtl15CdaImportProgress.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CpiProgressData.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

#include <limits>

using namespace Vtl15;

namespace {

// The name must belong to a label of the window: findChild returns null for an unknown name, and
// the result is used at once.
QString labelText(const QWidget& window, const char* name)
{
    return window.findChild<QLabel*>(name)->text();
}

// Sends the expected seconds through Vtl15CmtDateTimeSpan, so the rows hold plain numbers and need
// not repeat how a time span is worded.
QString span(quint64 seconds)
{
    return Vtl15CmtDateTimeSpan::fromSeconds(seconds).toString();
}

} // namespace

class TstVtl15CdaImportProgress : public QObject
{
    Q_OBJECT

private slots:
    void speedAndEstimate_data()
    {
        // The expected speed is received bytes over elapsed seconds, the remaining time elapsed *
        // (100 - percent) / percent. The first row gives 122880 / 120 = 1024 bytes a second, shown
        // as 1.0 KB/s, and 120 * 50 / 50 = 120 seconds; the second gives 60 * 75 / 25 = 180
        // seconds.
        QTest::addColumn<float>("percent");
        QTest::addColumn<qint64>("elapsedSeconds");
        QTest::addColumn<quint64>("received");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<quint64>("remaining");
        QTest::newRow("half after two minutes")
            << 50.0f << qint64(120) << quint64(122880) << QString("1.0 KB/s") << quint64(120);
        QTest::newRow("a quarter after a minute")
            << 25.0f << qint64(60) << quint64(0) << QString("0.0 B/s") << quint64(180);
        // With no whole second elapsed there is nothing to divide by, so 5000 bytes still read 0.0
        // B/s and the estimate is zero.
        QTest::newRow("the first second")
            << 10.0f << qint64(0) << quint64(5000) << QString("0.0 B/s") << quint64(0);
        // Zero percent would be the divisor of the estimate; the expected answer is zero, not an
        // endless time.
        QTest::newRow("nothing yet")
            << 0.0f << qint64(30) << quint64(0) << QString("0.0 B/s") << quint64(0);
        QTest::newRow("done") << 100.0f << qint64(10) << quint64(10240) << QString("1.0 KB/s")
                              << quint64(0);
        // Above 100 the remaining share is negative (100 - 150), which would become a huge number
        // once stored as quint64.
        QTest::newRow("past the end")
            << 150.0f << qint64(10) << quint64(0) << QString("0.0 B/s") << quint64(0);
        // NaN compares false with every number, so a check for "below 0 or above 100" alone does
        // not catch it.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << qint64(10)
                                      << quint64(0) << QString("0.0 B/s") << quint64(0);
        QTest::newRow("start in the future")
            << 50.0f << qint64(-600) << quint64(1000) << QString("0.0 B/s") << quint64(0);
    }

    void speedAndEstimate()
    {
        QFETCH(float, percent);
        QFETCH(qint64, elapsedSeconds);
        QFETCH(quint64, received);
        QFETCH(QString, speed);
        QFETCH(quint64, remaining);
        Vtl15CpiProgressData data;
        data.setPercent(percent);
        data.setReceivedBytes(received);
        // Subtracting the elapsed time turns the row with -600 into a start ten minutes ahead of
        // now.
        data.setStartTime(QDateTime::currentDateTime().addSecs(-elapsedSeconds));
        Vtl15CdaImportProgress window(data, nullptr);
        // The slot is called directly, so no row has to wait for the periodic update.
        window.slotUpdateSpeedAndETA();
        QCOMPARE(labelText(window, "label_dataRate"), speed);
        QCOMPARE(labelText(window, "label_ETA"), span(remaining));
    }

    void pages_data()
    {
        // The switch page is expected only with the switching flag set and the percentage at
        // either end; at 40 % the same flag shows the transfer page.
        QTest::addColumn<bool>("switching");
        QTest::addColumn<float>("percent");
        QTest::addColumn<QString>("page");
        QTest::newRow("switching at 0 %") << true << 0.0f << "switch_screen";
        QTest::newRow("switching during the transfer") << true << 40.0f << "import_progress";
        QTest::newRow("switching at 100 %") << true << 100.0f << "switch_screen";
        QTest::newRow("no switch at 0 %") << false << 0.0f << "import_progress";
    }

    void pages()
    {
        QFETCH(bool, switching);
        QFETCH(float, percent);
        QFETCH(QString, page);
        Vtl15CpiProgressData data;
        data.setPercent(percent);
        data.setReceivedBytes(2048);
        Vtl15CdaImportProgress window(data, nullptr);
        window.setSwitchingMode(switching);
        window.refreshReceived();
        QCOMPARE(window.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
                 page);
        QCOMPARE(labelText(window, "label_transfered"), QString("2.0 KB"));
        QVERIFY(!window.isModal());
    }

    // The byte counts read as numbers do in the user's locale, from the first showing on.
    void receivedInTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<quint64>("received");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("nothing yet") << english << quint64(0) << "0.0 B";
        QTest::newRow("English") << english << quint64(1536) << "1.5 KB";
        QTest::newRow("German") << german << quint64(1536) << "1,5 KB";
        QTest::newRow("German, a megabyte") << german << quint64(1024 * 1024) << "1,0 MB";
    }
    void receivedInTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(quint64, received);
        QFETCH(QString, text);
        // A default-constructed QLocale is a copy of the current default, kept here to be put back
        // below.
        const QLocale previous;
        QLocale::setDefault(locale);
        Vtl15CpiProgressData data;
        data.setReceivedBytes(received);
        Vtl15CdaImportProgress window(data, nullptr);
        // Before the first refresh the label reads zero in the row's locale, even where the data
        // already hold 1536 bytes.
        QCOMPARE(labelText(window, "label_transfered"), locale.toString(0.0, 'f', 1) + " B");
        window.refreshReceived();
        // The text is copied and the default locale restored before the last comparison, because
        // QCOMPARE leaves the function when it fails.
        const QString shown = labelText(window, "label_transfered");
        QLocale::setDefault(previous);
        QCOMPARE(shown, text);
    }

    void lastUpdateAtTheEnd()
    {
        Vtl15CpiProgressData data;
        data.setPercent(60.0f);
        data.setStartTime(QDateTime::currentDateTime());
        Vtl15CdaImportProgress window(data, nullptr);
        QVERIFY(window.isUpdating());
        window.slotUpdateSpeedAndETA();
        QVERIFY(window.isUpdating());
        // The window was built with this object and is expected to see the later changes, so the
        // data must outlive it; declaring the data first ensures that.
        data.setPercent(100.0f);
        data.setReceivedBytes(4096);
        data.setStartTime(QDateTime::currentDateTime().addSecs(-4));
        window.slotUpdateSpeedAndETA();
        QVERIFY(!window.isUpdating());
        // 4096 bytes in 4 seconds make 1024 a second: the update that ends the updating still
        // writes the final speed.
        QCOMPARE(labelText(window, "label_dataRate"), QString("1.0 KB/s"));
    }

    void closeIsRefusedAndReported()
    {
        Vtl15CpiProgressData data;
        Vtl15CdaImportProgress window(data, nullptr);
        QSignalSpy aborts(&window, &Vtl15CdaImportProgress::signalAbort);
        window.show();
        // QWidget::close returns false when the close event is ignored, so the window stays
        // visible and a second press can be made.
        QVERIFY(!window.close());
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(aborts.count(), 2);
        QVERIFY(!window.isUpdating());
        QCOMPARE(window.windowTitle(), QString("Importing data"));
    }
};

VTL_TEST_MAIN(TstVtl15CdaImportProgress)
#include "tst_vtl15cdaimportprogress.moc"
