// ctest-labels: unit
// The files handler of an R26 card over a card folder: the identification file decoded with the
// key and recognised by its model tag, the disk size and each point's share and use from it and
// from the card, an erase line appended to the log for each point erased, and the format it
// does not serve.

#include "TestAesEncryptor.h"
#include "Vtl15CcfR26Card.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefR26IdentificationFile.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmsR26IdentificationFile.h"
#include "Vtl15CssR26msIdentificationFile_Entire.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
constexpr quint32 kBlockBytes = 4096;
constexpr quint32 kBlockCount = 262144;

class CardUnit final : public Vtl15IefCardUnit
{
public:
    explicit CardUnit(const QString& root)
        : m_root(root)
    {
    }
    QString cardRootPath() const override { return m_root; }
    std::shared_ptr<const Vtl15ImgDirTreeLayout> dirTreeSpecs() const override
    {
        return std::make_shared<Vtl15CmgR26DirTreeLayout>();
    }

private:
    QString m_root;
};

QByteArray identificationBytes(const QString& meterName)
{
    Vtl15CmsR26IdentificationFile record;
    Vtl15CmsR26Version version;
    version.setMeterName(meterName);
    version.setSerialNumber(260123);
    record.setVersion(version);
    Vtl15CmsR26DiskQuota quota;
    quota.setBlockSize(kBlockBytes);
    quota.setBlockCount(kBlockCount);
    quota.setQuota(Vtl15CmgMeasurementPointNumber(0), 25.0f);
    quota.setQuota(Vtl15CmgMeasurementPointNumber(1), 75.0f);
    record.setDiskQuota(quota);
    QByteArray plain;
    if (Vtl15CssR26msIdentificationFile_Entire(&record).serialize(plain) != Status_Ok)
        return QByteArray();
    return TestAes::Encryptor(kKey).encryptTransposed(plain);
}

} // namespace

class TstVtl15CcfR26Card : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kKey)); }
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void init()
    {
        m_card = std::make_unique<QTemporaryDir>();
        QVERIFY(m_card->isValid());
        for (const char* folder : {"POINT1", "POINT2", "POINT3", "POINT4"})
            QVERIFY(QDir(m_card->path()).mkpath(QLatin1String(folder)));
        write(QStringLiteral("ID.OQT"), identificationBytes(QStringLiteral("OQT-R26")));
        write(QStringLiteral("POINT1/00000001.PQA"), QByteArray(1000, 'x'));
    }

    void identificationFile_data()
    {
        QTest::addColumn<QString>("meterName");
        QTest::addColumn<bool>("own");
        QTest::newRow("R26") << "OQT-R26" << true;
        QTest::newRow("another model") << "OQT-R35" << false;
    }

    void identificationFile()
    {
        QFETCH(QString, meterName);
        QFETCH(bool, own);
        write(QStringLiteral("ID.OQT"), identificationBytes(meterName));
        QCOMPARE(Vtl15CefR26IdentificationFile::isOwnFile(m_card->path(), "ID.OQT"), own);
        Vtl15CmsR26IdentificationFile record;
        QCOMPARE(
            Vtl15CefR26IdentificationFile::read(record, m_card->path(), Vtl15CmgR26DirTreeLayout()),
            Status_Ok);
        QCOMPARE(record.version().serialNumber(), 260123u);
        QCOMPARE(record.diskQuota().blockCount(), kBlockCount);
    }

    // 25 % of 262144 blocks of 4096 bytes is 268435456 bytes; point 1 uses its one file, point 3
    // nothing.
    void diskSize()
    {
        Vtl15CcfR26Card files(std::make_shared<CardUnit>(m_card->path()));
        Vtl15CmotDiskSize size(false);
        QCOMPARE(files.process(size), Status_Ok);
        QCOMPARE(size.blockSize(), kBlockBytes);
        QCOMPARE(size.blockCount(), kBlockCount);
        const Vtl15CmgPointUsage first = size.pointUsage(Vtl15CmgMeasurementPointNumber(0));
        QCOMPARE(first.size(), qint64(268435456));
        QCOMPARE(first.used(), qint64(1000));
        QCOMPARE(size.pointUsage(Vtl15CmgMeasurementPointNumber(1)).size(), qint64(805306368));
        QCOMPARE(size.pointUsage(Vtl15CmgMeasurementPointNumber(2)).used(), qint64(0));
    }

    void unreadableIdentificationFails()
    {
        QVERIFY(QFile::remove(QDir(m_card->path()).filePath(QStringLiteral("ID.OQT"))));
        Vtl15CcfR26Card files(std::make_shared<CardUnit>(m_card->path()));
        QTest::ignoreMessage(QtWarningMsg, "unable to read identification file: ID.OQT");
        Vtl15CmotDiskSize size(false);
        QCOMPARE(files.process(size), Status_ReadError);
    }

    // One erase line per point the operation names, in point order; the points whose data stay
    // get none, so that the log goes on telling their recordings.
    void logUpdateWritesTheErasedPoints_data()
    {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QByteArrayList>("digits");
        QTest::newRow("point 3 alone") << QList<int>{2} << QByteArrayList{"3"};
        QTest::newRow("points 1 and 3") << QList<int>{0, 2} << QByteArrayList{"1", "3"};
        QTest::newRow("named out of order") << QList<int>{3, 0} << QByteArrayList{"1", "4"};
        QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << QByteArrayList{"1", "2", "3", "4"};
        QTest::newRow("none") << QList<int>() << QByteArrayList();
    }

    void logUpdateWritesTheErasedPoints()
    {
        QFETCH(QList<int>, indices);
        QFETCH(QByteArrayList, digits);
        QList<Vtl15CmgMeasurementPointNumber> points;
        for (int index : indices)
            points << Vtl15CmgMeasurementPointNumber(index);
        Vtl15CcfR26Card files(std::make_shared<CardUnit>(m_card->path()));
        Vtl15CmotLogUpdate update(points);
        QCOMPARE(files.process(update), Status_Ok);
        QFile log(QDir(m_card->path()).filePath(Vtl15CmgR26DirTreeLayout().logFileName()));
        QByteArray text;
        if (log.open(QIODevice::ReadOnly))
            text = log.readAll();
        QByteArrayList lines = text.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), digits.size());
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines.at(i).startsWith("I15" + digits.at(i) + ' '), lines.at(i).constData());
            QVERIFY(lines.at(i).endsWith(" Info: Measurement data erased, POINT " + digits.at(i)
                                         + '\r'));
        }
    }

    void formatIsNotServed()
    {
        Vtl15CcfR26Card files(std::make_shared<CardUnit>(m_card->path()));
        QVERIFY(!files.supportedOperations().contains(Vtl15Imo::Operation_DiskFormat));
        Vtl15CmotDiskFormat format(false);
        QCOMPARE(files.diskFormat(format), Status_NotSupported);
    }

private:
    void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(QDir(m_card->path()).filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    std::unique_ptr<QTemporaryDir> m_card;
};

VTL_TEST_MAIN_CORE(TstVtl15CcfR26Card)
#include "tst_vtl15ccfr26card.moc"
