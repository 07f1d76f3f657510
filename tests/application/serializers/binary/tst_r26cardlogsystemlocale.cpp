// The line the program appends to an R26 analyzer's log when a point's data are erased, written
// while the system locale is one whose digits are not ASCII (Arabic, Egypt): the card's log must
// hold the same text whatever locale the user runs the program under.

#include "VtlTest.h"

#include "R26LogLineRows.h"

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

    void pointDataRemovedLine_data() { R26LogLineRows::addPointDataRemovedRows(); }

    void pointDataRemovedLine()
    {
        QFETCH(int, pointIndex);
        QFETCH(QDateTime, timeStamp);
        QFETCH(QByteArray, line);
        Vtl15CmlR26PointDataRemoved entry = R26LogLineRows::pointDataRemoved(pointIndex, timeStamp);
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
