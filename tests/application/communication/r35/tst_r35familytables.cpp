/*
 * Checks the free functions that recognise an identification file and write the receive-rate text,
 * mostly by rows of input and expected result. The identification and receive-rate tests pass
 * everything the function needs as arguments. The transfer-rate test instead works on start times
 * kept for the whole process, so it needs them untouched when it begins.
 */
#include "R35FamilyTables.h"
#include "VtlTest.h"

using namespace Vtl15;

#include <QtCore/QRegularExpression>

// Which model an identification file names: the whole prefix of that model and no other; the
// receive-rate line of file transfers.
class TstR35FamilyTables : public QObject
{
    Q_OBJECT

private slots:
    void identification_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("decoded");
        QTest::addColumn<bool>("recognised");
        QTest::newRow("R64 file, R64") << "OQT-R64" << QByteArray("OQT-R64 SA0123") << true;
        QTest::newRow("R64 file, R69") << "OQT-R69" << QByteArray("OQT-R64 SA0123") << false;
        QTest::newRow("R64 file, R35") << "OQT-R35" << QByteArray("OQT-R64 SA0123") << false;
        // One character short of the seven in the model name, so a partial prefix is not enough.
        QTest::newRow("six characters") << "OQT-R64" << QByteArray("OQT-R6") << false;
        QTest::newRow("HQZ-R57") << "HQZ-R57" << QByteArray("HQZ-R57") << true;
        // Bytes after the prefix do not matter, even unprintable ones.
        QTest::newRow("R82") << "OQT-R82" << QByteArray("OQT-R82\x01") << true;
        // The content equals the name exactly and is still refused: a matching prefix counts only
        // for a model the function knows.
        QTest::newRow("model without a row") << "OQT-R26" << QByteArray("OQT-R26") << false;
        QTest::newRow("empty file") << "OQT-R43" << QByteArray() << false;
    }

    void identification()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, decoded);
        QFETCH(bool, recognised);
        QCOMPARE(recognisesIdentification(model, decoded), recognised);
    }

    void receiveRate_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << qint64(512) << qint64(1000) << "\t  |  Rx: 512.0B/s";
        // 1536 bytes in 500 ms are 3072 bytes a second, and units step by 1024, which gives 3.0KB.
        QTest::newRow("kilobytes") << qint64(1536) << qint64(500) << "\t  |  Rx: 3.0KB/s";
        QTest::newRow("megabytes") << qint64(5 << 20) << qint64(2000) << "\t  |  Rx: 2.5MB/s";
        // Three times 2 to the 40th bytes in one second is 3072 GB, as there is no larger unit to
        // move to. The cast comes before the shift because an int cannot be shifted by 40.
        QTest::newRow("gigabytes stay gigabytes")
            << (qint64(3) << 40) << qint64(1000) << "\t  |  Rx: 3072.0GB/s";
        // 100 bytes in 1 ms are 100000 a second, and divided by 1024 that is 97.66, rounded to
        // 97.7. A zero time thus never becomes a divisor.
        QTest::newRow("no time counts as 1 ms")
            << qint64(100) << qint64(0) << "\t  |  Rx: 97.7KB/s";
        QTest::newRow("nothing") << qint64(0) << qint64(10) << "\t  |  Rx: 0.0B/s";
    }

    // The rate line of the debug output, the same in every locale.
    void receiveRate()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        QCOMPARE(receiveRateText(bytes, elapsedMs), text);
    }

    // Every kind has no rate until its first transfer begins, and then its own.
    void transferRateBeginsWithTheTransfer()
    {
        // Zero means not begun. This holds only while nothing earlier in the process has started a
        // rate.
        for (const auto& start : transferRateStartTimes())
            QCOMPARE(start.load(), qint64(0));
        QVERIFY(transferRateText(TransferRateKind::FileBlocks, 4096).isEmpty());
        startTransferRate(TransferRateKind::FileBlocks);
        // The elapsed time is real here, so only the shape of the text can be checked, not its
        // number.
        QVERIFY(transferRateText(TransferRateKind::FileBlocks, 4096)
                    .contains(
                        QRegularExpression(QStringLiteral("^\t  \\|  Rx: \\d+\\.\\d[KMG]?B/s$"))));
        // Starting one kind must leave the others without a rate.
        QVERIFY(transferRateText(TransferRateKind::HandlerReads, 4096).isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstR35FamilyTables)
#include "tst_r35familytables.moc"
