// The channel-values record: one NaN cell per measure channel until stored, and the channels
// without a cell.

#include "VtlTest.h"

#include "ReportsDataChannelValues.h"
#include "ReportsValueKeys.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;

class TstReportsDataChannelValues : public QObject
{
    Q_OBJECT

private slots:
    void channelValues()
    {
        ReportsDataChannelValues values;
        QCOMPARE(channelSlotCount(), 20);
        for (unsigned char channel = 0; channel <= 17; ++channel)
            QVERIFY(std::isnan(values.value(channel)));
        values.setValue(12.5, 7);
        QCOMPARE(values.value(7), 12.5);
        QVERIFY(std::isnan(values.value(8)));
        values.setValue(3.0, 9);
        QCOMPARE(values.value(9), 3.0);
        QTest::ignoreMessage(QtWarningMsg, "Unknown measure channel");
        values.setValue(1.0, 255);
        QTest::ignoreMessage(QtWarningMsg, "Unknown measure channel");
        QVERIFY(std::isnan(values.value(255)));
        // A code without a slot takes the slot of 255, beyond the table.
        QTest::ignoreMessage(QtWarningMsg, "index out of range");
        QVERIFY(std::isnan(values.value(100)));
        // The last slot of the table (channel 254) and the one before it (17) keep their values.
        values.setValue(4.0, 254);
        values.setValue(5.0, 17);
        QCOMPARE(values.value(254), 4.0);
        QCOMPARE(values.value(17), 5.0);
        // A code beyond the table stores nothing.
        values.setValue(6.0, 100);
        for (unsigned char channel = 0; channel <= 17; ++channel) {
            if (channel != 7 && channel != 9 && channel != 17)
                QVERIFY(std::isnan(values.value(channel)));
        }
        QVERIFY(values.isValid());
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataChannelValues)
#include "tst_reportsdatachannelvalues.moc"
