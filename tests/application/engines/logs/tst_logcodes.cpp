// The fixed code tables of the analyzer log: kind and cause of every code, the codes outside the
// tables, the stored cause bytes both ways, and the 19-byte period record that carries them (the
// time line's copy keeps the causes themselves).

#include "LogCodes.h"
#include "LogFileImport.h"
#include "RecordingPeriod.h"

#include "VtlTest.h"

using Vtl::LogCodes;

class TstLogCodes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VtlTest::prepareEnvironment(); }

    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cause");
        const int starts[] = {0, 1, 2, 3, 14, 14, 14, 14, 4};
        for (int i = 0; i < 9; ++i) {
            const QString code = QStringLiteral("M0%1").arg(i + 1);
            QTest::newRow(qPrintable(code)) << code << 0 << starts[i];
        }
        const int stops[] = {5, 6, 7, 14, 8, 9, 10, 11, 12};
        for (int i = 0; i < 9; ++i) {
            const QString code = QStringLiteral("M1%1").arg(i + 1);
            QTest::newRow(qPrintable(code)) << code << 1 << stops[i];
        }
        QTest::newRow("A00") << "A00" << 2 << 5;
        QTest::newRow("I35") << "I35" << 3 << 14;
        QTest::newRow("I15") << "I15" << 4 << 14;
        // Outside the tables.
        for (const char* code : {"M10", "M20", "M00", "m01", "a00", "A01", "I16", "M1", "M011", ""})
            QTest::newRow(code[0] ? code : "empty") << QString::fromLatin1(code) << 5 << 14;
    }
    void codes()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(int, cause);
        QCOMPARE(int(LogCodes::recordKindOf(code.toStdString())), kind);
        QCOMPARE(int(LogCodes::recordChannelOf(code.toStdString())), cause);
    }

    void tableSizes()
    {
        QCOMPARE(LogCodes::s_logCodeKind.size(), 21);
        QCOMPARE(LogCodes::s_logCodeCause.size(), 19);
        QCOMPARE(LogCodes::s_causeStorageCode.size(), 16);
    }

    void storedCauses_data()
    {
        QTest::addColumn<int>("cause");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("readBack");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("5") << 5 << 5 << 5;
        QTest::newRow("12") << 12 << 12 << 12;
        QTest::newRow("13") << 13 << 253 << 13;
        QTest::newRow("14") << 14 << 254 << 14;
        QTest::newRow("15") << 15 << 255 << 15;
        QTest::newRow("16") << 16 << 255 << 15;
        QTest::newRow("200") << 200 << 255 << 15;
        QTest::newRow("255") << 255 << 255 << 15;
    }
    void storedCauses()
    {
        QFETCH(int, cause);
        QFETCH(int, stored);
        QFETCH(int, readBack);
        QCOMPARE(int(LogCodes::channelCodeOf(quint8(cause))), stored);
        QCOMPARE(int(LogCodes::channelNumberOf(quint8(stored))), readBack);
    }

    // Bytes no cause is stored as read as 15, those of 0 to 12 as themselves.
    void storedBytes_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("cause");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("13") << 13 << 15;
        QTest::newRow("15") << 15 << 15;
        QTest::newRow("100") << 100 << 15;
        QTest::newRow("200") << 200 << 15;
        QTest::newRow("252") << 252 << 15;
        QTest::newRow("253") << 253 << 13;
        QTest::newRow("254") << 254 << 14;
    }
    void storedBytes()
    {
        QFETCH(int, stored);
        QFETCH(int, cause);
        QCOMPARE(int(LogCodes::channelNumberOf(quint8(stored))), cause);
    }

    // Every cause survives writing and reading; causes past 15 come back as 15.
    void everyCauseRoundTrips()
    {
        for (int cause = 0; cause < 256; ++cause) {
            const quint8 back = LogCodes::channelNumberOf(LogCodes::channelCodeOf(quint8(cause)));
            QCOMPARE(int(back), qMin(cause, 15));
        }
    }

    // A period as the log import stores it: two big-endian signed 64-bit times, the stored start
    // and stop cause bytes and the probe byte; read back, the causes map to what was written.
    void periodRecord_data()
    {
        QTest::addColumn<int>("startCause");
        QTest::addColumn<int>("stopCause");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("readStart");
        QTest::addColumn<int>("readStop");
        QTest::newRow("user start, user stop")
            << 0 << 5 << QByteArray::fromHex("0102030405060708 1112131415161718 00 05 07") << 0
            << 5;
        QTest::newRow("after power failure, no cause")
            << 13 << 14 << QByteArray::fromHex("0102030405060708 1112131415161718 fd fe 07") << 13
            << 14;
        QTest::newRow("cause past the table")
            << 16 << 12 << QByteArray::fromHex("0102030405060708 1112131415161718 ff 0c 07") << 15
            << 12;
    }
    void periodRecord()
    {
        QFETCH(int, startCause);
        QFETCH(int, stopCause);
        QFETCH(QByteArray, bytes);
        QFETCH(int, readStart);
        QFETCH(int, readStop);
        Vtl::LogFileParser::Period period;
        period.begin = Vtl15::Vtl15CmtDateTime(0x0102030405060708ull);
        period.end = Vtl15::Vtl15CmtDateTime(0x1112131415161718ull);
        period.startReason = quint8(startCause);
        period.stopReason = quint8(stopCause);
        period.probeType = 7;
        QCOMPARE(Vtl::LogFileImport::recordingPeriodDescriptions({period}), bytes);
        // The time line gets the reasons themselves, which its selector names.
        const Vtl15::RecordingPeriods timeLine = Vtl::LogFileImport::recordingPeriods({period});
        QCOMPARE(int(timeLine.at(0).firstChannel()), startCause);
        QCOMPARE(int(timeLine.at(0).secondChannel()), stopCause);

        // Read back, the periods carry the causes again.
        const Vtl15::RecordingPeriods read = Vtl::LogFileImport::recordingPeriodsOfDescriptions(
            Vtl15::RecordingPeriod::deserialize(bytes + bytes));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0), read.at(1));
        QCOMPARE(read.at(0).begin(), qint64(0x0102030405060708));
        QCOMPARE(read.at(0).end(), qint64(0x1112131415161718));
        QCOMPARE(int(read.at(0).firstChannel()), readStart);
        QCOMPARE(int(read.at(0).secondChannel()), readStop);
        QCOMPARE(int(read.at(0).probeType()), 7);
    }
};

VTL_TEST_MAIN_CORE(TstLogCodes)
#include "tst_logcodes.moc"
