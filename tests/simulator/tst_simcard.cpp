// The generated card: its layout, and the same bytes from the same seed.

#include "SimCard.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "VtlTest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Vtl;

namespace {

// Relative path to the SHA-1 of every file below folder.
QMap<QString, QByteArray> digests(const QString& folder)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            result.insert(QDir(folder).relativeFilePath(path),
                          QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return result;
}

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
        const SimR35Identity identity;
        QVERIFY(SimCard::generate(first.path(), identity, 7, recordings()));
        QVERIFY(SimCard::generate(second.path(), identity, 7, recordings()));
        QVERIFY(SimCard::generate(other.path(), identity, 8, recordings()));

        const QMap<QString, QByteArray> a = digests(first.path());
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
            QVERIFY2(QFileInfo(QDir(folder).filePath(layout.pointDataFileName(point))).size() > 0,
                     qPrintable(folder));
        }
    }

    void filesOfEachPathDiffer()
    {
        // Each file has its own stream, not a shifted copy of another's.
        const QByteArray a = SimCard::recordingBytes(1, QStringLiteral("POINT1/A.PQA"), 64);
        const QByteArray b = SimCard::recordingBytes(1, QStringLiteral("POINT1/B.PQA"), 64);
        QCOMPARE(a.size(), 64);
        QVERIFY(a != b);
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
