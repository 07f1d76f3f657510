// ctest-links: vtl_simulator vtl_agents_core vtl_engines_presentation
// A card folder of an OQT-R35 (identification coded with the configured key, the point's
// recording configuration and norm configuration) imported through the importer thread with the
// installed models: the R35 module's strategy is found by its probe, the 26 step lines are
// written, and the archive's readers give back the identity, the configuration frame, the norm
// configuration and the imported range. A card of another family model goes to that model's
// strategy; a source no model accepts and an import that fails leave an existing archive as it
// was. Aggregate files written in the columns the recording's settings give come back through the
// table readers of the archive, with the source of the recorded point the program installs.

#include "ArchiveEntryNames.h"
#include "ImportSourceModules.h"
#include "ModelModules.h"
#include "RecordedAggregates.h"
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
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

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

using VtlTest::RecordedAggregates;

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

void TstR35RecordingImport::importsTheAggregates()
{
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
    // The point records P, the frequency and the voltage THD at 10 minutes.
    QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"),
                      RecordedAggregates::configurationFile()));

    // The columns the recording wrote, from the point as the import will read it.
    Vtl15CeaArchiverTRVAR20 probe;
    QCOMPARE(probe.create(dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
    QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
             Status_Ok);
    QCOMPARE(probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
             Status_Ok);
    const PqaRecordedPoint point = readRecordedPoint(probe);
    QVERIFY(point.settings);
    const QVector<Vtl15SmstColumnDescription> sourceColumns =
        Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();
    QVERIFY(sourceColumns.size() > RecordedAggregates::kLeadingColumns);

    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = kRange.begin().nanoseconds() / 1000000;
    plan.endMs = plan.beginMs + RecordedAggregates::kBlocks * RecordedAggregates::kBlockMs;
    plan.partFiles = true;
    plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
        return RecordedAggregates::payload(
            sourceColumns, int((fromMs - plan.beginMs) / RecordedAggregates::kBlockMs));
    };
    QVERIFY(Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan}));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QCOMPARE(statusToString(runImport(card, archive)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    // Every stored quantity reads back, block by block, as the recording wrote it.
    RecordedAggregates::verifyReadBack(stored);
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
