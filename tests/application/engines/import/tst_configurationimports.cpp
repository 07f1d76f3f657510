// The configuration steps of an import: the point's recording configuration of a card folder and
// the revised frame of an earlier-generation analysis file are stored unchanged as "config" with
// the imported range in "metaConfig", both as aligned entries (type 1); the card step's trace
// line goes to the application's log and a long frame sets the context's aggregation flags.

#include "ArchiveEntryNames.h"
#include "ArchiveEntryTypes.h"
#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimR26AnalysisConfiguration.h"
#include "Vtl15CeimR26PQCConfiguration.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmimSqlImportContex.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

using namespace Vtl15;

namespace {

using VtlTest::writeFile;

// An earlier-generation analysis file whose point keeps frame without its first byte, and the
// recorded range of one hour.
bool writeAnalysisFile(const QString& path, const QByteArray& frame)
{
    const QString connection = QStringLiteral("tst_configurationimports");
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        QSqlQuery query(database);
        ok = database.open()
            && query.exec(QStringLiteral("CREATE TABLE measurementpoint (aucData BLOB)"))
            && query.prepare(QStringLiteral("INSERT INTO measurementpoint VALUES (?)"));
        if (ok) {
            query.addBindValue(frame.mid(1));
            ok = query.exec()
                && query.exec(QStringLiteral(
                    "CREATE TABLE selections (id TEXT, ullFrom INTEGER, ullTo INTEGER)"))
                && query.exec(QStringLiteral("INSERT INTO selections VALUES ('total', "
                                             "1700000000000000, 1700003600000000)"));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// A point file in the second layout (point 1, 10-minute general averaging) registering in mode,
// followed by two CRC bytes (the import does not check them).
QByteArray secondLayoutPoint(RegistrationStandardMode mode)
{
    using Config = OqtMeterRecordingConfiguration;
    Vtl15CmsR35MeasurementPoint record;
    record.setPointNumber(Vtl15CmgMeasurementPointNumber::fromNumber(1));
    Config& config = record.pointConfiguration();
    config.setAveragingTime(Config::ValueKind_General, Averaging_10min);
    config.setAveragingTime(Config::ValueKind_Voltage, Averaging_200ms);
    config.setAveragingTime(Config::ValueKind_Current, Averaging_200ms);
    config.configurationFlags().setEn50160(mode);
    QByteArray image;
    if (Vtl15CssR35v2msMeasurementPoint_Entire(&record).serialize(image) != Status_Ok)
        return QByteArray();
    return image + QByteArray(2, '\0');
}

} // namespace

class TestConfigurationImports : public QObject
{
    Q_OBJECT

private slots:
    void cardConfiguration_data();
    void cardConfiguration();
    void analysisFileConfiguration();
};

void TestConfigurationImports::cardConfiguration_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("fastStream");
    QTest::addColumn<bool>("standard");
    const auto filled = [](int size, char mode) {
        QByteArray bytes(size, '\x11');
        if (size > Vtl15CeimR26PQCConfiguration::kAveragingModeOffset)
            bytes[Vtl15CeimR26PQCConfiguration::kAveragingModeOffset] = mode;
        return bytes;
    };
    QTest::newRow("averaging mode 4 at byte 404") << filled(405, 4) << true << true;
    QTest::newRow("no averaging mode") << filled(404, 4) << false << false;
    // Fast stream for the modes 4 and 7 to 10, standard aggregation for every mode but 0.
    for (int mode : {7, 8, 9, 10})
        QTest::newRow(qPrintable(QStringLiteral("fast-stream mode %1").arg(mode)))
            << filled(405, char(mode)) << true << true;
    for (int mode : {1, 3, 5, 6, 11, 255})
        QTest::newRow(qPrintable(QStringLiteral("standard mode %1").arg(mode)))
            << filled(405, char(mode)) << false << true;
    QTest::newRow("mode 0") << filled(405, 0) << false << false;
    QTest::newRow("revision 9 frame with its CRC") << filled(2024, 1) << false << true;
    // The point files of the R43 line: the mode is in the point's flags, byte 404 lies within
    // its groups.
    QTest::newRow("second-layout point, EN 50160")
        << secondLayoutPoint(RegistrationStandardMode::EN50160) << false << true;
    QTest::newRow("second-layout point, user's aggregation only")
        << secondLayoutPoint(RegistrationStandardMode::Disabled) << false << false;
    QTest::newRow("layout 7 size that does not read") << filled(2002, 4) << false << false;
}

void TestConfigurationImports::cardConfiguration()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, fastStream);
    QFETCH(bool, standard);
    QVERIFY(!frame.isEmpty());
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("card/POINT1/POINT1.PQC")), frame));
    Vtl15CeimRawArchive raw(dir.filePath(QStringLiteral("card")));
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(path, 1), Status_Ok);
    const Vtl15CmgR35DirTreeLayout layout;
    const Vtl15CmtDateTimeRange range(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                      Vtl15CmtDateTime::fromDate(2026, 3, 3));
    Vtl15CmimArchiveImportContex context(&raw, &archive, range, 0, &layout, "OQT-R35");

    QCOMPARE(Vtl15CeimR26PQCConfiguration(&context).import(), Status_Ok);
    QCOMPARE(archive.readEntry(configEntryName()), frame);
    // Kind 6, then the range's ends in microseconds, little-endian: 2026-03-02 and 2026-03-03.
    const QByteArray meta = archive.readEntry(metaConfigEntryName());
    QCOMPARE(meta.size(), 20);
    QCOMPARE(qFromLittleEndian<quint32>(meta.constData()), 6u);
    QCOMPARE(qFromLittleEndian<quint64>(meta.constData() + 4), quint64(1772409600000000ull));
    QCOMPARE(qFromLittleEndian<quint64>(meta.constData() + 12), quint64(1772496000000000ull));
    QCOMPARE(context.isFastStream(), fastStream);
    QCOMPARE(context.isStandardAggregation(), standard);
    QCOMPARE(archive.close(), Status_Ok);
    const QMap<QString, int> types = VtlTest::archiveEntryTypes(path);
    QCOMPARE(types.value(configEntryName(), -1), 1);
    QCOMPARE(types.value(metaConfigEntryName(), -1), 1);
}

void TestConfigurationImports::analysisFileConfiguration()
{
    QTemporaryDir dir;
    // A frame of revision 3: the file keeps it without that byte.
    QByteArray frame = QByteArray(1, '\x03') + QByteArray(40, '\x5a');
    frame += Vtl15CmgR26CrcCalculator().calculate(frame);
    const QString file = dir.filePath(QStringLiteral("analysis.db"));
    QVERIFY(writeAnalysisFile(file, frame));
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    {
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(path, 1), Status_Ok);
        Vtl15CmimSqlImportContex context(file, &archive);
        QCOMPARE(Vtl15CeimR26AnalysisConfiguration(&context).import(), Status_Ok);
        QCOMPARE(archive.readEntry(configEntryName()), frame);
        QCOMPARE(archive.readEntry(metaConfigEntryName()).size(), 20);
        QCOMPARE(archive.close(), Status_Ok);
    }
    const QMap<QString, int> types = VtlTest::archiveEntryTypes(path);
    QCOMPARE(types.value(configEntryName(), -1), 1);
    QCOMPARE(types.value(metaConfigEntryName(), -1), 1);
}

VTL_TEST_MAIN_CORE(TestConfigurationImports)
#include "tst_configurationimports.moc"
