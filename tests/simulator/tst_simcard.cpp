// The generated card: its layout, and the same bytes from the same seed.

#include "SimCard.h"
#include "SimR35Analyzer.h"
#include "SimRecordingCard.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CssR35msIdentificationFile_Entire.h"
#include "VtlTest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDirIterator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Vtl;

namespace {

// Relative path to the SHA-1 of every file below folder.
QMap<QString, QByteArray> digests(const QString& folder)
{
    // Keys are relative to folder, so the maps of two cards in different temporary folders compare
    // directly. QMap sorts by path, so the order in which the iterator visits the files does not
    // matter.
    QMap<QString, QByteArray> result;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened gets no entry, so it shows up in a comparison as an absent
        // path, not as an empty digest.
        if (file.open(QIODevice::ReadOnly))
            result.insert(QDir(folder).relativeFilePath(path),
                          QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return result;
}

// Each text is path, colon and size in bytes. An entry is added only when parseFile() accepts it,
// so a rejected text shortens the list instead of adding a half-filled file.
QList<SimCard::File> recordings()
{
    QList<SimCard::File> files;
    SimCard::File file;
    if (SimCard::parseFile(QStringLiteral("POINT1/00000001.PQA:10000"), &file))
        files << file;
    if (SimCard::parseFile(QStringLiteral("POINT2/00000002.VOV:513"), &file))
        files << file;
    return files;
}

} // namespace

class TstSimCard : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameBytes()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QTemporaryDir other;
        // One identity serves all three cards, so apart from the target folder the seed is the
        // only input that differs.
        const SimR35Identity identity;
        QVERIFY(SimCard::generate(first.path(), identity, 7, recordings()));
        QVERIFY(SimCard::generate(second.path(), identity, 7, recordings()));
        QVERIFY(SimCard::generate(other.path(), identity, 8, recordings()));

        const QMap<QString, QByteArray> a = digests(first.path());
        // Two empty maps would compare equal, so this first proves that a recording was written
        // and hashed at all.
        QVERIFY(a.contains(QStringLiteral("POINT1/00000001.PQA")));
        QCOMPARE(QFileInfo(first.filePath(QStringLiteral("POINT1/00000001.PQA"))).size(),
                 qint64(10000));
        QCOMPARE(digests(second.path()), a);
        const QMap<QString, QByteArray> b = digests(other.path());
        QVERIFY(b.value(QStringLiteral("POINT1/00000001.PQA"))
                != a.value(QStringLiteral("POINT1/00000001.PQA")));
    }

    void layoutOfTheCard()
    {
        QTemporaryDir card;
        QVERIFY(SimCard::generate(card.path(), SimR35Identity(), 1, {}));
        const Vtl15::Vtl15CmgR35DirTreeLayout layout;
        QVERIFY(QFileInfo::exists(card.filePath(layout.logFileName())));
        for (const Vtl15::Vtl15CmgMeasurementPointNumber& point : layout.measurementPoints()) {
            const QString folder = card.filePath(layout.pointFolder(point));
            // QFileInfo reports size 0 for a file that does not exist, so this one check covers
            // both presence and content.
            QVERIFY2(QFileInfo(QDir(folder).filePath(layout.pointDataFileName(point))).size() > 0,
                     qPrintable(folder));
        }
    }

    // The program's own decoder reads the identification file back.
    void identificationFileDecodesWithTheKey()
    {
        const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        SimR35Identity identity;
        identity.serialNumber = QStringLiteral("004242");
        identity.pin = 321;
        QTemporaryDir card;
        QVERIFY(SimCard::generate(card.path(), identity, 1, {}, key));
        QFile file(card.filePath(Vtl15::Vtl15CmgR35DirTreeLayout().identityFileName()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 48);
        // Called without a key, identificationBytes() gives the bytes to differ from; equality
        // would mean that the key had no effect on the file.
        QVERIFY(bytes != SimCard::identificationBytes(identity));

        Vtl15CecCryptoController decoder;
        QVERIFY(decoder.setKey(reinterpret_cast<const quint8*>(key.constData()), key.size()));
        // Decryption works in place: data() hands out the array's own buffer, and deserialize()
        // below reads the decrypted bytes from the same array. The check against the unencrypted
        // form therefore has to come before this call.
        QCOMPARE(decoder.decryptBlocks(reinterpret_cast<quint8*>(bytes.data()),
                                       std::size_t(bytes.size())),
                 Vtl15CecCryptoController::DecryptError_None);
        Vtl15::Vtl15CmsR35IdentificationFile record;
        QCOMPARE(Vtl15::Vtl15CssR35msIdentificationFile_Entire(&record).deserialize(bytes),
                 Vtl15::Status_Ok);
        QCOMPARE(record.analyzerInfo().serialNumber(), QStringLiteral("004242"));
        QCOMPARE(record.code().code(), quint16(321));
        QCOMPARE(record.diskQuotaSpecs().clusterCount(), SimR35Analyzer::kClusterCount);
    }

    // Every line of the log is one the analyzer writes, and every point has one closed recording.
    void logHoldsAClosedRecordingPerPoint()
    {
        QTemporaryDir card;
        QVERIFY(SimCard::generate(card.path(), SimR35Identity(), 5, {}));
        QFile file(card.filePath(Vtl15::Vtl15CmgR35DirTreeLayout().logFileName()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Captures 1 and 2 split the leading four characters into code and point: "M011" gives
        // "M01" and point 1. Captures 3 to 9 are the date and time fields, and 10 is the message
        // text compared below.
        const QRegularExpression line(
            QStringLiteral("^([A-Z][0-9]{2})([0-9]) ([0-9]{4})-([0-9]{2})-([0-9]{2}) "
                           "([0-9]{2}):([0-9]{2}):([0-9]{2})\\.([0-9]{3}) (.*)$"));
        QMap<int, QStringList> codes;
        QMap<int, QDateTime> starts;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            // Splitting at the line feed leaves any carriage return on the line, which trimmed()
            // removes; the empty piece after the last line end is then skipped.
            const QString text = QString::fromLatin1(raw).trimmed();
            if (text.isEmpty())
                continue;
            const QRegularExpressionMatch match = line.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            const int point = match.captured(2).toInt();
            // Skips the four characters of code and point and the space, then takes 23 characters,
            // the length of "2026-01-01 00:00:00.000".
            const QDateTime time =
                QDateTime::fromString(text.mid(5, 23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            // The pattern checks digits only, so a month of 13 passes it and is caught here.
            QVERIFY(time.isValid());
            // The start and stop lines name their point as the analyzer writes them, which is
            // how the import finds the time zone of each point's recording.
            if (match.captured(1) == QLatin1String("M01")) {
                starts[point] = time;
                QCOMPARE(match.captured(10),
                         QStringLiteral("Measurements started by user, POINT %1").arg(point));
            }
            if (match.captured(1) == QLatin1String("M11")) {
                // value() returns an invalid QDateTime for a point without a start so far, so a
                // stop fails here if it comes first in the file, and also if its time is not later
                // than the start.
                QVERIFY(starts.value(point).isValid() && starts.value(point) < time);
                QCOMPARE(match.captured(10),
                         QStringLiteral("Measurements stopped by user, POINT %1").arg(point));
            }
            // Codes are collected in file order and unfiltered, so the final comparison also fails
            // on a further line of another code for points 1 to 4, or on a second start.
            codes[point] << match.captured(1);
        }
        for (int point = 1; point <= 4; ++point)
            QCOMPARE(codes.value(point),
                     QStringList({QStringLiteral("M01"), QStringLiteral("M11")}));
    }

    void recordingCardHoldsTheDaysOfPointOne()
    {
        const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        const QDate first(2026, 1, 1);
        QTemporaryDir card;
        QVERIFY(SimRecordingCard::write(card.path(), SimR35Identity(), key,
                                        SimRecordingCard::standardSignal(first, 2),
                                        SimRecordingCard::standardPlans(first, 2)));
        QStringList files = digests(card.path()).keys();
        QStringList expected{"ID.OQT", "OQTR35.LOG"};
        for (int point = 1; point <= 4; ++point)
            expected << QStringLiteral("POINT%1/NORM.CFG").arg(point)
                     << QStringLiteral("POINT%1/POINT%1.PQC").arg(point);
        for (const QString day : {"20260101", "20260102"}) {
            for (const QString kind : {"PQA", "PQR", "PQS", "PQT", "RUV", "VOV"})
                expected << QStringLiteral("POINT1/%1/%1.%2").arg(day, kind);
        }
        files.sort();
        expected.sort();
        // The match is exact: 2 root files, 2 for each of 4 points and 6 for each of 2 days make
        // 22 names. Points 2 to 4 must therefore have no day folders.
        QCOMPARE(files, expected);
        // A day of 10-minute blocks, and three disturbances a day.
        QCOMPARE(QFileInfo(card.filePath("POINT1/20260102/20260102.PQA")).size(), 144 * 60);
        // Three records of 30 bytes make 90. The PQA file above has 24 * 6 = 144 ten-minute blocks
        // of 60 bytes, 8640 in all.
        QCOMPARE(QFileInfo(card.filePath("POINT1/20260101/20260101.VOV")).size(), 3 * 30);
        QFile log(card.filePath("OQTR35.LOG"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Only the tail of the log is compared. The stop is stamped at the midnight that ends the
        // second day, so two days from January 1 end at January 3 00:00.
        QVERIFY(log.readAll().endsWith(
            "M011 2026-01-01 00:00:00.000 Measurements started by user, POINT 1\r\n"
            "I301 2026-01-01 00:00:00.000 Info: GPS 52.229676 N 21.012229 E\r\n"
            "M111 2026-01-03 00:00:00.000 Measurements stopped by user, POINT 1\r\n"));
    }

    void filesOfEachPathDiffer()
    {
        // Each file has its own stream, not a shifted copy of another's.
        const QByteArray a = SimCard::recordingBytes(1, QStringLiteral("POINT1/A.PQA"), 64);
        const QByteArray b = SimCard::recordingBytes(1, QStringLiteral("POINT1/B.PQA"), 64);
        QCOMPARE(a.size(), 64);
        QVERIFY(a != b);
        // Sixteen bytes from inside a are searched for at every offset of b. If b were a moved on
        // by one byte, a != b would hold, but this piece would turn up at offset 7.
        QVERIFY(!b.contains(a.mid(8, 16)));
    }

    void parseFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("point file") << "POINT1/00000001.PQA:4096" << true;
        QTest::newRow("root file") << "OQTR35.LOG:10" << true;
        QTest::newRow("no size") << "POINT1/A.PQA" << false;
        QTest::newRow("leaves the card") << "../A.PQA:10" << false;
        // "POINT1/.." is the root again and the second ".." goes above it, so looking only at the
        // start of the path would not be enough.
        QTest::newRow("leaves through a folder") << "POINT1/../../A.PQA:10" << false;
        QTest::newRow("absolute") << "/tmp/A.PQA:10" << false;
    }

    void parseFile()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        SimCard::File file;
        QCOMPARE(SimCard::parseFile(text, &file), valid);
    }
};

VTL_TEST_MAIN_CORE(TstSimCard)
#include "tst_simcard.moc"
