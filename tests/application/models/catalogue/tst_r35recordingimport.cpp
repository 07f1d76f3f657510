// ctest-links: vtl_simulator vtl_agents_core vtl_engines_presentation
// A card folder of an OQT-R35 (identification coded with the configured key, the point's
// recording configuration and norm configuration) imported through the importer thread with the
// installed models: the R35 module's strategy is found by its probe, the 26 step lines are
// written, and the archive's readers give back the identity, the configuration frame, the norm
// configuration and the imported range. A card of another family model goes to that model's
// strategy; a source no model accepts and an import that fails leave an existing archive as it
// was. Aggregate files written in the columns the recording's settings give come back through the
// table readers of the archive, with the source of the recorded point the program installs: the
// separate records of the newer block headers and an OQT-R18's own record under layout 2.

#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "ImportSourceModules.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "PQCFrameInterpreter.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "UserFolders.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CeimR35ArchImportStrategy.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmimR18Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cstring>

using namespace Vtl15;

namespace {

QByteArray testKey()
{
    return QByteArray::fromHex("00112233445566778899aabbccddeeff");
}

const Vtl15CmtDateTimeRange kRange(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                   Vtl15CmtDateTime::fromDate(2026, 3, 4));

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

constexpr int kLeadingColumns = 6;
constexpr int kR18LeadingColumns = 5;
constexpr int kBlocks = 12;
constexpr qint64 kBlockMs = 600000;

// A recording configuration of point 1 that aggregates the average of P, the frequency and the
// voltage THD at 10 minutes, as the card keeps it: the frame and its CRC.
QByteArray aggregatingFrame()
{
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_10min);
    for (auto id : {Vtl15CmsR35Consts::GroupId_4_Frequency, Vtl15CmsR35Consts::GroupId_5_Power_P,
                    Vtl15CmsR35Consts::GroupId_22_THD_Voltage}) {
        if (Vtl15CmsR35GroupBase* group = config.groups().group(id))
            group->parameterConfig().setRegisterAverage(true);
    }
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
    point.setPointConfiguration(config);
    QByteArray frame;
    if (Vtl::PQCFrameInterpreter(&point).serialize(frame) != Status_Ok)
        return QByteArray();
    return frame + Vtl15CmgR35CrcCalculator().calculate(frame);
}

int fieldBytes(quint8 dataType)
{
    return dataType >= DataType_Invalid ? 0 : storedSizeOf(dataType);
}

// The value a block of the recording holds for a column: whole numbers that tell the quantity,
// its channel and the block apart.
qint16 rawValue(const Vtl15SmstColumnDescription& column, int block)
{
    return qint16(100 * block + 10 * int(column.valueType().measureType()) % 100
                  + int(column.valueType().channel()));
}

double expectedValue(const Vtl15SmstColumnDescription& column, int block)
{
    return rawValue(column, block) * scaleOf(column.dataType());
}

// The values after the leading columns (which the block header holds): floats and 16-bit
// values as rawValue gives them.
QByteArray payloadOf(const QVector<Vtl15SmstColumnDescription>& columns, int leading, int block)
{
    QByteArray bytes;
    for (int i = leading; i < columns.size(); ++i) {
        const Vtl15SmstColumnDescription& column = columns.at(i);
        QByteArray field(fieldBytes(column.dataType()), '\0');
        const qint16 raw = rawValue(column, block);
        if (field.size() == 4 && column.dataType() == DataType_Float32) {
            const float value = raw;
            std::memcpy(field.data(), &value, sizeof value);
        } else if (field.size() == 2) {
            qToLittleEndian(raw, reinterpret_cast<uchar*>(field.data()));
        }
        bytes += field;
    }
    return bytes;
}

Status runImport(const QString& source, const QString& archive, QStringList* lines = nullptr)
{
    Vtl15CeimImporterQThread thread(source, archive, kRange, 0, importStrategyFactoryForSource,
                                    [lines](const QString& line) {
                                        if (lines)
                                            lines->append(line);
                                    });
    thread.start();
    thread.wait();
    return thread.status();
}

} // namespace

class TstR35RecordingImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void importsTheCardFolder();
    void importsTheAggregates_data();
    void importsTheAggregates();
    void familyModelsGoToTheirStrategy_data();
    void familyModelsGoToTheirStrategy();
    void progressEstimate_data();
    void progressEstimate();
    void failedImportKeepsTheArchive_data();
    void failedImportKeepsTheArchive();

private:
    VtlTest::TemporaryUserFolders m_folders;
};

void TstR35RecordingImport::initTestCase()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
    installRecordedPointSource();
}

void TstR35RecordingImport::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstR35RecordingImport::importsTheCardFolder()
{
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));

    QStringList lines;
    QCOMPARE(runImport(card, archive, &lines), Status_Ok);
    QCOMPARE(lines.size(), 26);
    QVERIFY(lines.last().endsWith(" import: " + statusToString(Status_Ok)));

    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QCOMPARE(stored.readEntry(analyzerEntryName()), fileBytes(card + QStringLiteral("/ID.OQT")));
    QCOMPARE(stored.readEntry(configEntryName()),
             fileBytes(card + QStringLiteral("/POINT1/POINT1.PQC")));
    QCOMPARE(stored.readEntry(normConfigEntryName()),
             fileBytes(card + QStringLiteral("/POINT1/NORM.CFG")));

    const Vtl15CestAnalyzerIdProvider identity(stored);
    QCOMPARE(identity.analyzerName(), QStringLiteral("OQT-R35"));
    QCOMPARE(identity.serialNumber(), QStringLiteral("PA0123"));
    QCOMPARE(identity.version(), QStringLiteral("1.30"));

    Vtl15CestMetaConfigReader meta(stored);
    QCOMPARE(meta.attach(), Status_Ok);
    QVERIFY(meta.isVersion6());
    QCOMPARE(meta.readRange(), kRange);
}

void TstR35RecordingImport::importsTheAggregates_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("pqaVersion");
    // The separate records of the newer block headers, and the OQT-R18's own record under the
    // layout-2 headers of its firmware before 1.10.
    QTest::newRow("R35 separate records") << "OQT-R35"
                                          << "1.30" << 5;
    QTest::newRow("R18 layout 2") << "OQT-R18"
                                  << "1.00" << 2;
}

void TstR35RecordingImport::importsTheAggregates()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(int, pqaVersion);
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    Vtl::SimR35Identity identity;
    identity.model = model;
    identity.firmwareVersion = firmware;
    QVERIFY(Vtl::SimCard::generate(card, identity, 7, {}, testKey()));
    if (model != QLatin1String("OQT-R35"))
        QVERIFY(
            QFile::rename(card + QStringLiteral("/OQTR35.LOG"),
                          card + QStringLiteral("/OQT") + model.mid(4) + QStringLiteral(".LOG")));
    // The point records P, the frequency and the voltage THD at 10 minutes.
    QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"), aggregatingFrame()));

    // The columns the recording wrote, from the point as the import will read it.
    Vtl15CeaArchiverTRVAR20 probe;
    QCOMPARE(probe.create(dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
    QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
             Status_Ok);
    QCOMPARE(probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
             Status_Ok);
    const PqaRecordedPoint point = readRecordedPoint(probe);
    QVERIFY(point.settings);
    const bool r18 = model == QLatin1String("OQT-R18");
    const QVector<Vtl15SmstColumnDescription> sourceColumns = r18
        ? Vtl15CmimR18Schema(*point.settings, 0).columnDescriptions().columns()
        : Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();
    const int leading = r18 ? kR18LeadingColumns : kLeadingColumns;
    QVERIFY(sourceColumns.size() > leading);

    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = kRange.begin().nanoseconds() / 1000000;
    plan.endMs = plan.beginMs + kBlocks * kBlockMs;
    plan.partFiles = true;
    plan.pqaVersion = quint8(pqaVersion);
    plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
        return payloadOf(sourceColumns, leading, int((fromMs - plan.beginMs) / kBlockMs));
    };
    QVERIFY(Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan}));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QCOMPARE(statusToString(runImport(card, archive)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QVERIFY(stored.entryNames().contains(a1PeriodsEntryName(0)));
    QVERIFY(!stored.entryNames().filter(QRegularExpression("^A1/b")).isEmpty());

    // Every stored quantity reads back, block by block, as the recording wrote it.
    const Vtl15CestSchemaProvider provider(stored, 0);
    QVERIFY(provider.a1Schema());
    const Vtl15CmstA1Files files(provider.a1Schema()->columns());
    int checkedColumns = 0;
    QSet<int> dataTypes;
    for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
        const Vtl15SmstColumnDescription& column = file.column;
        const quint8 m = quint8(column.valueType().measureType());
        if (m >= 230 || fieldBytes(column.dataType()) == 0)
            continue;
        const Averaging averaging = Averaging(column.averaging());
        auto table = createTableReader(
            stored, ColumnAveraging{averaging, false}, files.files(),
            {Vtl15CmgValueTypeWithUnit(column.valueType(), averaging, 0)},
            Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0, 1.0,
            1.0, QSharedPointer<RamSortingCache>::create());
        QVERIFY2(table, qPrintable(QString::number(m)));
        QCOMPARE(table->rowCount(), kBlocks);
        for (int block = 0; block < kBlocks; block += kBlocks - 1) {
            QVERIFY(table->seekToIndex(block).isValid());
            QCOMPARE(table->value(0), expectedValue(column, block));
        }
        dataTypes.insert(column.dataType());
        ++checkedColumns;
    }
    QVERIFY(checkedColumns >= 3);
    QVERIFY2(dataTypes.size() >= 2, "columns of more than one stored type");
}

void TstR35RecordingImport::familyModelsGoToTheirStrategy_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("R64") << "OQT-R64";
    QTest::newRow("R43") << "OQT-R43";
    QTest::newRow("R82") << "OQT-R82";
}

void TstR35RecordingImport::familyModelsGoToTheirStrategy()
{
    QFETCH(QString, model);
    Vtl::SimR35Identity identity;
    identity.model = model;
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, identity, 3, {}, testKey()));
    // The card writer lays out an OQT-R35 card; each model keeps its log under its own name.
    QVERIFY(QFile::rename(card + QStringLiteral("/OQTR35.LOG"),
                          card + QStringLiteral("/OQT") + model.mid(4) + QStringLiteral(".LOG")));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QCOMPARE(statusToString(runImport(card, archive)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QCOMPARE(Vtl15CestAnalyzerIdProvider(stored).analyzerName(), model);
}

void TstR35RecordingImport::progressEstimate_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<quint64>("total");
    // RUV, PQR and PQS twice, VOV once, PQA twice or (two aggregate passes from 1.17 on) four
    // times; the files of point 2 and of days outside the range do not count.
    QTest::newRow("two aggregate passes") << "1.30" << quint64(2 * 5000 + 4 * 9000 + 300);
    QTest::newRow("one aggregate pass") << "1.10" << quint64(2 * 5000 + 2 * 9000 + 300);
}

void TstR35RecordingImport::progressEstimate()
{
    QFETCH(QString, firmware);
    QFETCH(quint64, total);
    QList<Vtl::SimCard::File> recordings;
    for (const QString& text : {QStringLiteral("POINT1/20260302/26030201.PQA:9000"),
                                QStringLiteral("POINT1/20260302/26030201.VOV:300"),
                                QStringLiteral("POINT1/20260303/26030301.PQR:5000"),
                                QStringLiteral("POINT1/20260310/26031001.PQA:700"),
                                QStringLiteral("POINT2/20260302/26030201.PQA:500")}) {
        Vtl::SimCard::File file;
        QVERIFY(Vtl::SimCard::parseFile(text, &file));
        recordings << file;
    }
    Vtl::SimR35Identity identity;
    identity.firmwareVersion = firmware;
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, identity, 9, recordings, testKey()));
    Vtl15CeimR35ArchImportStrategy strategy(card, dir.filePath(QStringLiteral("out.trvar20")),
                                            kRange, 0);
    QCOMPARE(strategy.context().totalBytes(), total);
}

void TstR35RecordingImport::failedImportKeepsTheArchive_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<Status>("expected");
    QTest::newRow("no configuration") << "POINT1/POINT1.PQC" << Status_NoResources;
    QTest::newRow("no identification") << "ID.OQT" << Status_NotSet;
}

void TstR35RecordingImport::failedImportKeepsTheArchive()
{
    QFETCH(QString, removed);
    QFETCH(Status, expected);
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 5, {}, testKey()));
    QVERIFY(QFile::remove(card + QLatin1Char('/') + removed));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    {
        Vtl15CeaArchiverTRVAR20 before;
        QCOMPARE(before.create(archive, 1), Status_Ok);
        QCOMPARE(before.addEntryData(QStringLiteral("before"), QByteArray("old"), false),
                 Status_Ok);
        QCOMPARE(before.close(), Status_Ok);
    }
    const QByteArray bytesBefore = fileBytes(archive);
    if (expected == Status_NotSet)
        QTest::ignoreMessage(QtWarningMsg, "Unable to find module with import strategy");
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Configuratioin file .* not found"));
    QCOMPARE(runImport(card, archive), expected);
    QCOMPARE(fileBytes(archive), bytesBefore);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.trvar20"});
}

VTL_TEST_MAIN_CORE(TstR35RecordingImport)
#include "tst_r35recordingimport.moc"
