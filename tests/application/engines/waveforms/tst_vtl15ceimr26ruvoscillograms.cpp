// ctest-links: vtl_simulator
// The RUV reader of the R26 family's whole-day files through both import passes: the records
// whose header fails a check (version, times, length 1250 to 3200 ticks, scale factors, the order
// of their ends) are skipped with their samples, warned about and reported once, the others are
// stored; a record becomes the store's body with one scale factor per recorded channel and biased
// times.

#include "ArchiveEntryNames.h"
#include "SimR26Recording.h"
#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimR26RUVOscillograms.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cmath>
#include <limits>

using namespace Vtl15;

namespace {

// The day that the import range in records() starts on and that the folder and file name there
// spell out. The records themselves are built with plain tick numbers such as 1000 and 3000.
const Vtl15CmtDateTime kDay = Vtl15CmtDateTime::fromDate(2026, 3, 2);
// One bit set in the channel mask, so a record carries one channel and its sample block is 1 x 2 x
// 256 = 512 bytes.
constexpr quint8 kL1 = 0x01;
// Two periods (bits 2 and 3 of the map): 512 sample bytes per channel.
constexpr quint16 kTwoPeriods = 0x000C;

// Builds a record that passes the header checks unless an argument spoils it, so each row varies
// one thing. The 512 sample bytes must agree with the mask and the map, because the length of the
// block follows from those two fields and the next record begins right behind it.
QByteArray record(quint32 begin, quint32 end, quint8 version = 2, float voltageScale = 0.5f)
{
    return Vtl::SimR26Recording::ruv(version, kL1, kTwoPeriods, voltageScale, 0.25f, begin, end,
                                     QByteArray(512, '\x05'));
}

// The text records() collects for one skipped record. The size is that of the header and the
// samples together, so a match shows that the record was passed over as a whole.
QString report(const QByteArray& record)
{
    return QStringLiteral("RUV ") + QString::number(record.size());
}

using VtlTest::writeFile;

} // namespace

class TstVtl15CeimR26RUVOscillograms : public QObject
{
    Q_OBJECT

private slots:
    void records_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("reports");

        // The good record behind the bad one shows that reading goes on at the right byte after a
        // skip.
        const QByteArray version1 = record(1000, 3000, 1);
        QTest::newRow("version 1 skipped, the next read")
            << version1 + record(4000, 6000) << "^Invalid version 1$" << 1
            << QStringList{report(version1)};
        // The limits are inclusive: 2250 - 1000 = 1250 ticks and 4200 - 1000 = 3200 ticks are
        // stored, while one tick less or more is refused in the rows below.
        QTest::newRow("1250 ticks accepted") << record(1000, 2250) << "" << 1 << QStringList();
        QTest::newRow("3200 ticks accepted") << record(1000, 4200) << "" << 1 << QStringList();
        const QByteArray tooShort = record(1000, 2249);
        QTest::newRow("1249 ticks refused")
            << tooShort + record(5000, 7000) << "^Invalid times between frames 1249 1000 2249$" << 1
            << QStringList{report(tooShort)};
        // An end that is not after its begin has a message of its own, without the length. The
        // message for a bad length names the length first, then begin and end.
        const QByteArray still = record(3000, 3000);
        QTest::newRow("begin equal to end")
            << still << "^Invalid times 3000 3000$" << 0 << QStringList{report(still)};
        const QByteArray tooLong = record(1000, 4201);
        QTest::newRow("3201 ticks refused")
            << tooLong + record(5000, 7000) << "^Invalid times between frames 3201 1000 4201$" << 1
            << QStringList{report(tooLong)};
        const QByteArray backwards = record(3000, 1000);
        QTest::newRow("end before begin")
            << backwards << "^Invalid times 3000 1000$" << 0 << QStringList{report(backwards)};
        // Negative zero compares equal to zero, so a test for values below zero lets it through.
        QTest::newRow("negative zero scale passes")
            << record(1000, 3000, 2, -0.0f) << "" << 1 << QStringList();
        const QByteArray negative = record(1000, 3000, 2, -1.0f);
        QTest::newRow("negative scale refused")
            << negative << "^Invalid scale factor" << 0 << QStringList{report(negative)};
        // Each ordered comparison with NaN is false, so a bare "less than zero" test would accept
        // it. This row holds the reader to refusing it.
        const QByteArray nan = record(1000, 3000, 2, std::numeric_limits<float>::quiet_NaN());
        QTest::newRow("NaN scale refused")
            << nan << "^Invalid scale factor" << 0 << QStringList{report(nan)};
        // The order is judged by the ends 5000, 5000, 4000: an equal end is kept and a smaller one
        // skipped. The begins may go back, as 3000 then 2500 does.
        const QByteArray earlier = record(2000, 4000);
        QTest::newRow("same end twice kept, an earlier end skipped")
            << record(3000, 5000) + record(2500, 5000) + earlier << "^invalid rms record order$"
            << 2 << QStringList{report(earlier)};
    }

    void records()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, warning);
        QFETCH(int, stored);
        QFETCH(QStringList, reports);

        // Declared first and so destroyed last, after the archive and the context that work on
        // files in it.
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(writeFile(card + QStringLiteral("/POINT1/20260302/20260302.RUV"), file));
        Vtl15CeimRawArchive raw(card);
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
        Vtl15CmimArchiveImportContex context(
            &raw, &archive, Vtl15CmtDateTimeRange(kDay, kDay + Vtl15CmtDateTimeSpan::fromDays(1)),
            0);
        QStringList reported;
        // The direct connection runs the slot inside the emit, so the permit is released and the
        // text collected before the importer goes on. A queued slot would need this thread's event
        // loop, which does not turn while run() is executing here.
        connect(
            &context, &Vtl15ImimImportContex::signalProgressError, this,
            [&reported](QSharedPointer<QSemaphore> permit, quint64, quint64 size, QString text) {
                reported << text + ' ' + QString::number(size);
                permit->release();
            },
            Qt::DirectConnection);
        connect(
            &context, &Vtl15ImimImportContex::signalProgressInfo, this,
            [](QSharedPointer<QSemaphore> permit, quint64, quint64) { permit->release(); },
            Qt::DirectConnection);

        // The estimate counts the file once for each of the two passes.
        QCOMPARE(Vtl15CeimR26RUVOscillograms::sizeEstimate(&context), quint64(2 * file.size()));
        // Both passes read the file; only the first one tells of what it skipped.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        Vtl15CeimR26RUVOscillograms importer(&context, 0);
        QCOMPARE(statusToString(importer.run()), statusToString(Status_Ok));
        QCOMPARE(reported, reports);
        // The index takes 16 bytes per stored record, so its size gives their number.
        QCOMPARE(archive.readEntry(oscillogramIndexEntryName()).size(), 16 * stored);
    }

    // The samples: 256 bytes per channel of the mask and per period among bits 2 to 15 of the
    // map; bits 0 and 1 of the map carry no samples.
    void sampleBytes_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("map");
        QTest::addColumn<int>("bytes");
        QTest::newRow("one channel, one period") << 0x01 << 0x0004 << 256;
        QTest::newRow("voltage and current, one period") << 0x11 << 0x0004 << 512;
        // 8 channels x 14 periods x 256 = 28672 bytes; the map has 16 bits, but the low two add
        // nothing.
        QTest::newRow("every channel and period") << 0xFF << 0xFFFF << 8 * 14 * 256;
        QTest::newRow("only the two low map bits") << 0xFF << 0x0003 << 0;
        QTest::newRow("no channel") << 0x00 << 0xFFFF << 0;
        QTest::newRow("top period only") << 0x80 << 0x8000 << 256;
    }
    void sampleBytes()
    {
        QFETCH(int, mask);
        QFETCH(int, map);
        QFETCH(int, bytes);
        // sampleBytes() gets a bare pointer without a length, so the buffer is a full header. Only
        // the mask at byte 3 and the little-endian map at bytes 4 and 5 are filled in.
        QByteArray header(Vtl15CeimR26RUVOscillograms::kHeaderBytes, '\0');
        header[3] = char(mask);
        qToLittleEndian<quint16>(quint16(map), reinterpret_cast<uchar*>(header.data()) + 4);
        QCOMPARE(Vtl15CeimR26RUVOscillograms::sampleBytes(
                     reinterpret_cast<const uchar*>(header.constData())),
                 quint32(bytes));
    }

    // The store's body: flags 0, mask, map, biased begin and end, the voltage scale for each
    // voltage channel and the current scale for each current channel, the samples.
    void storeRecord()
    {
        // Mask 0x31 sets bits 0, 4 and 5, one voltage and two current channels, which makes 3 x 2
        // x 256 = 1536 sample bytes.
        const QByteArray samples(3 * 2 * 256, '\x07');
        const QByteArray file =
            Vtl::SimR26Recording::ruv(2, 0x31, kTwoPeriods, 0.5f, 0.25f, 1000, 3000, samples);
        QCOMPARE(Vtl15CeimR26RUVOscillograms::sampleBytes(
                     reinterpret_cast<const uchar*>(file.constData())),
                 quint32(samples.size()));
        const QByteArray body = Vtl15CeimR26RUVOscillograms::storeRecord(
            reinterpret_cast<const uchar*>(file.constData()), samples);
        const auto* b = reinterpret_cast<const uchar*>(body.constData());
        QCOMPARE(body.size(), 12 + 3 * 4 + samples.size());
        QCOMPARE(int(b[0]), 0);
        QCOMPARE(int(b[1]), 0x31);
        QCOMPARE(qFromLittleEndian<quint16>(b + 2), kTwoPeriods);
        // Times are stored with 2^31 added, so tick 1000 becomes 0x800003E8.
        QCOMPARE(qFromLittleEndian<quint32>(b + 4), 0x80000000u + 1000);
        QCOMPARE(qFromLittleEndian<quint32>(b + 8), 0x80000000u + 3000);
        // The file holds one voltage scale at byte 6 and one current scale at byte 10. The body
        // repeats them per channel, so the current scale appears twice and the samples start at 12
        // + 3 x 4 = 24.
        QCOMPARE(body.mid(12, 4), file.mid(6, 4));
        QCOMPARE(body.mid(16, 4), file.mid(10, 4));
        QCOMPARE(body.mid(20, 4), file.mid(10, 4));
        QCOMPARE(body.mid(24), samples);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; otherwise the meta-object code would be missing at link time.
VTL_TEST_MAIN_CORE(TstVtl15CeimR26RUVOscillograms)
#include "tst_vtl15ceimr26ruvoscillograms.moc"
