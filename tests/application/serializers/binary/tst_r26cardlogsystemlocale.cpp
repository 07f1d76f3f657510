// The line the program appends to an R26 analyzer's log when a point's data are erased, written
// while the system locale is one whose digits are not ASCII (Arabic, Egypt): the card's log must
// hold the same text whatever locale the user runs the program under.

#include "VtlTest.h"

#include "Vtl15CmlR26PointDataRemoved.h"
#include "Vtl15CssR26mlPointDataRemoved_Entire.h"
#include "Vtl15IssR26mlEntry_TimeStamp.h"

using namespace Vtl15;

class TstR26CardLogSystemLocale : public QObject
{
    Q_OBJECT

private slots:
    // Without a system locale of other digits the rows below would prove nothing.
    void systemLocaleHasOtherDigits()
    {
        QVERIFY(QLocale::system().zeroDigit() != QLatin1Char('0'));
    }

    void pointDataRemovedLine_data()
    {
        QTest::addColumn<int>("pointIndex");
        QTest::addColumn<QDateTime>("timeStamp");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("point 1") << 0 << QDateTime(QDate(2024, 1, 9), QTime(14, 7, 9))
                                 << QByteArray("I151 2024-01-09 14:07:09 Info: Measurement data "
                                               "erased, POINT 1\r\n");
        QTest::newRow("point 4, last second of a year")
            << 3 << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))
            << QByteArray("I154 2026-12-31 23:59:59 Info: Measurement data erased, POINT 4\r\n");
        QTest::newRow("no time stamp")
            << 1 << QDateTime() << QByteArray("I152  Info: Measurement data erased, POINT 2\r\n");
    }

    void pointDataRemovedLine()
    {
        QFETCH(int, pointIndex);
        QFETCH(QDateTime, timeStamp);
        QFETCH(QByteArray, line);
        Vtl15CmlR26PointDataRemoved entry;
        entry.setPoint(Vtl15CmgMeasurementPointNumber(pointIndex));
        entry.setTimeStamp(timeStamp);
        QByteArray written;
        QCOMPARE(Vtl15CssR26mlPointDataRemoved_Entire(&entry).serialize(written), Status_Ok);
        QCOMPARE(written, line);
    }

    void timeStampAlone()
    {
        Vtl15CmlR26PointDataRemoved entry;
        entry.setTimeStamp(QDateTime(QDate(2008, 2, 29), QTime(0, 0, 1)));
        QByteArray written;
        QCOMPARE(Vtl15IssR26mlEntry_TimeStamp(&entry).serialize(written), Status_Ok);
        QCOMPARE(written, QByteArray("2008-02-29 00:00:01"));
    }
};

VTL_TEST_MAIN_CORE_ARABIC_SYSTEM_LOCALE(TstR26CardLogSystemLocale)
#include "tst_r26cardlogsystemlocale.moc"
