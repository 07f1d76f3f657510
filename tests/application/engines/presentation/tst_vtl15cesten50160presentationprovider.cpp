// The norm stored with a recording: a headered definition of an R57-line analyzer (name before
// the colon, or the whole header), the data stream of every other model read back into a norm,
// an empty definition, and an archive without a stored norm.

#include "ArchiveEntryNames.h"
#include "Norm.h"
#include "NormSerializer.h"
#include "TestAesEncryptor.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestEN50160PresentationProvider.h"

#include "VtlTest.h"

#include <QtCore/QDataStream>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

const QByteArray kTestKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// Identity of the R57 line: model at bytes 2-8, firmware major.minor at 29 and 30.
QByteArray r57Identity()
{
    QByteArray record(112, '\x5a');
    record.replace(2, 7, QByteArray("OQT-R57"));
    record[9] = '\0';
    record.replace(19, 6, QByteArray("AB1234"));
    record[29] = char(1);
    record[30] = char(40);
    return TestAes::Encryptor(kTestKey).encryptTransposed(record);
}

// Identity of the R35 format: model, firmware text, serial.
QByteArray r35Identity()
{
    QByteArray record(32, '\0');
    record.replace(0, 7, QByteArray("OQT-R35"));
    record.replace(8, 4, QByteArray("1.45"));
    record.replace(17, 6, QByteArray("AB1234"));
    return TestAes::Encryptor(kTestKey).encryptTransposed(record);
}

QByteArray streamed(const QString& name, const QByteArray& xml)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << name << xml;
    return bytes;
}

} // namespace

class TestEN50160PresentationProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey)); }
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void headeredNames_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("name before the colon") << QByteArray("en50160_mv:2\0rest", 17)
                + QByteArray("<Norm50160/>") << "en50160_mv.xml";
        QTest::newRow("header without colon") << QByteArray("ownnorm<x/>") << "ownnorm.xml";
        QTest::newRow("no definition") << QByteArray("ownnorm:1") << "";
    }

    void headeredNames()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, name);
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(m_folder.filePath("r57.trvar20"), 4), Status_Ok);
        QCOMPARE(archive.addEntryData(analyzerEntryName(), r57Identity(), false), Status_Ok);
        QCOMPARE(archive.addEntryData(normConfigEntryName(), qCompress(stored), false), Status_Ok);
        Norm norm;
        const Norms::NormData before = norm.data();
        QString read = QStringLiteral("old");
        const Vtl15CestEN50160PresentationProvider provider(archive, read, norm);
        QCOMPARE(read, name);
        // None of these definitions reads as a norm: the norm stays as it was.
        QVERIFY(Norms::NormSerializer(norm.data()).write()
                == Norms::NormSerializer(before).write());
    }

    void streamedNorm()
    {
        Norm source;
        const QByteArray xml = Norms::NormSerializer(source.data()).write();
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(m_folder.filePath("r35.trvar20"), 4), Status_Ok);
        QCOMPARE(archive.addEntryData(analyzerEntryName(), r35Identity(), false), Status_Ok);
        QCOMPARE(archive.addEntryData(normConfigEntryName(),
                                      qCompress(streamed("en50160_lv_pl.xml", xml)), false),
                 Status_Ok);
        Norm norm;
        QString name;
        const Vtl15CestEN50160PresentationProvider provider(archive, name, norm);
        QCOMPARE(name, QStringLiteral("en50160_lv_pl.xml"));
        QCOMPARE(Norms::NormSerializer(norm.data()).write(), xml);
    }

    void emptyOrMissingNorm()
    {
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(m_folder.filePath("empty.trvar20"), 4), Status_Ok);
        QCOMPARE(archive.addEntryData(analyzerEntryName(), r35Identity(), false), Status_Ok);
        Norm norm;
        QString name = QStringLiteral("old");
        {
            const Vtl15CestEN50160PresentationProvider provider(archive, name, norm);
        }
        QVERIFY(name.isEmpty());
        QCOMPARE(archive.addEntryData(normConfigEntryName(),
                                      qCompress(streamed("named.xml", QByteArray())), false),
                 Status_Ok);
        name = QStringLiteral("old");
        const Vtl15CestEN50160PresentationProvider provider(archive, name, norm);
        QVERIFY(name.isEmpty());
    }

private:
    QTemporaryDir m_folder;
};

VTL_TEST_MAIN_CORE(TestEN50160PresentationProvider)
#include "tst_vtl15cesten50160presentationprovider.moc"
