// The RMS layout by analyzer type and frequency code: 12 slots at "60Hz", 10 at "50Hz", the R18
// refusing "DC" while the others take the 10-slot table, unknown types and codes refused with
// their warnings, and the periods before and after an event.

#include "WaveformLayout.h"

#include "VtlTest.h"

using namespace Vtl15;

class TestWaveformLayout : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
};

void TestWaveformLayout::layouts_data()
{
    QTest::addColumn<quint8>("analyzer");
    QTest::addColumn<quint8>("frequency");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("warning");
    // Event periods: 100 after, 30 before (percent of a window of 200).
    QTest::newRow("R35 at 60 Hz") << quint8(5) << quint8(1) << 0 << 12 << 1 << 4 << QString();
    QTest::newRow("R69 at 50 Hz") << quint8(11) << quint8(0) << 0 << 10 << 1 << 3 << QString();
    QTest::newRow("R57 at DC") << quint8(9) << quint8(2) << 0 << 10 << 1 << 3 << QString();
    QTest::newRow("R18 at DC") << quint8(0) << quint8(2) << int(Status_NotSet) << 0 << 0 << 0
                               << QString();
    QTest::newRow("unknown frequency") << quint8(16) << quint8(3) << int(Status_OperationError) << 0
                                       << 0 << 0 << QStringLiteral("Unknown frequency");
    QTest::newRow("R26") << quint8(2) << quint8(0) << int(Status_OperationError) << 0 << 0 << 0
                         << QStringLiteral("OQTR26 - Invalid code for OQTR26!!!");
    QTest::newRow("unknown analyzer") << quint8(7) << quint8(0) << int(Status_OperationError) << 0
                                      << 0 << 0 << QStringLiteral("Unknown analyzer type!");
}

void TestWaveformLayout::layouts()
{
    QFETCH(quint8, analyzer);
    QFETCH(quint8, frequency);
    QFETCH(int, status);
    QFETCH(int, used);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    WaveformLayout layout;
    QCOMPARE(int(makeRmsLayout(analyzer, frequency, 100.0, 30.0, layout)), status);
    QCOMPARE(int(layout.periodsPerWindow), used);
    QCOMPARE(int(layout.periodsBefore), before);
    QCOMPARE(int(layout.periodsAfter), after);
    if (used == 12)
        QCOMPARE(layout.periodTable[2], qint16(2));
    if (used == 10)
        QCOMPARE(layout.periodTable[2], qint16(0));
}

VTL_TEST_MAIN_CORE(TestWaveformLayout)
#include "tst_waveformlayout.moc"
