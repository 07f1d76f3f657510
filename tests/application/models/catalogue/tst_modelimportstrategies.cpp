// ctest-links: vtl_simulator vtl_agents_core vtl_engines_presentation
// The import strategies of the models outside the R35 family, found through the installed
// modules: each card goes to the module of the model its identity names and imports through the
// importer thread (the aggregate pass's labelled line in the driver's log). The recording-folder
// models (OQT-R57, HQZ-R57 and the R91 meters) take their recording number from the card's
// paths, also beyond the point numbers 1 to 4; the R26 family and the R18 keep their minimum
// versions as numbers; the OQT-R69P simulator's cards go to its own module. The aggregate step chooses its passes from the stored version and the averaging
// flags; the aggregate blocks of an R57-line or R91 recording come back through the archive's
// table readers, and so do the norm's record's blocks of a recording made against EN 50160.

#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "DvxR91ArchImportStrategy.h"
#include "ImportSourceModules.h"
#include "LinuxMeterModelNames.h"
#include "ModelModules.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "RecordingFolderModels.h"
#include "SimAesEncoder.h"
#include "SimAggregatePayload.h"
#include "SimCard.h"
#include "SimLinuxMeterCard.h"
#include "SimRecordingCard.h"
#include "SimRecordingWriter.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimHQZR57IDAnalyzer.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CeimR57ArchImportStrategy.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmgHQZR57ModuleId.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IeimImportStrategyFactory.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImimImportContex.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSemaphore>
#include <QtCore/QSharedPointer>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

using VtlTest::testKey;

// Where the identity block of the Linux-based meters keeps its variant letter.
constexpr int kVariantOffset = 9;

// The characters of the model name in a card's identity record before its variant letter.
constexpr int kCardNameBytes = 7;

// A recording number no point number reaches.
constexpr int kRecording = 12;

using VtlTest::fileBytes;

bool moveFile(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::rename(from, to);
}

// A card of the model: the simulator's card with its identity, configuration and log moved to
// where the model's layout keeps them (for the recording-folder models into the folder of
// recording kRecording, the point folders removed). idAtRoot keeps the identity at the root.
bool writeCard(const QString& card, const QString& model, const QString& firmware,
               bool idAtRoot = false)
{
    Vtl::SimR35Identity identity;
    identity.model = model;
    identity.firmwareVersion = firmware;
    // The card's R35 record holds versions below 10 only; the meters' own block takes any.
    Vtl::SimR35Identity cardIdentity = identity;
    if (hasRecordingFolders(model))
        cardIdentity.firmwareVersion = QStringLiteral("1.30");
    if (!Vtl::SimCard::generate(card, cardIdentity, 4, {}, testKey()))
        return false;
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
    if (!layout)
        return false;
    const QString log = card + QStringLiteral("/OQTR35.LOG");
    if (!hasRecordingFolders(model) && model.size() > kCardNameBytes) {
        // The card's record keeps seven characters of the name and the variant letter after
        // them ("OQT-R69" and "P" for the OQT-R69P).
        Vtl::SimR35Identity named = cardIdentity;
        named.model = model.left(kCardNameBytes);
        QByteArray record = Vtl::SimCard::identificationBytes(named);
        record[kCardNameBytes] = model.at(kCardNameBytes).toLatin1();
        const QByteArray coded = Vtl::SimAesEncoder(testKey()).encrypt(record);
        QFile idFile(card + QStringLiteral("/ID.OQT"));
        if (coded.isEmpty() || !idFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || idFile.write(coded) != coded.size())
            return false;
    }
    if (!hasRecordingFolders(model)) {
        const QString target =
            card + QLatin1Char('/') + layout->pointLogFilePath(Vtl15CmgMeasurementPointNumber(0));
        return target == log || QFile::rename(log, target);
    }
    const Vtl15CmgMeasurementPointNumber recording = recordingPoint(kRecording);
    const QString folder = card + QLatin1Char('/') + layout->pointFolder(recording) + '/';
    bool ok = moveFile(card + QStringLiteral("/POINT1/POINT1.PQC"),
                       folder + layout->pointDataFileName(recording))
        && moveFile(log, folder + layout->pointLogFileName());
    // These meters keep the 112-byte identity block; the PS variant is the DVX-R91 block with
    // the variant letter "P" after the name.
    Vtl::SimR35Identity meter = identity;
    const bool ps = model == modelNameDvxR91ps();
    if (ps)
        meter.model = modelNameDvxR91();
    QByteArray block = Vtl::SimLinuxMeterCard::identityBlock(meter);
    if (ps)
        block[kVariantOffset] = 'P';
    QFile::remove(card + QStringLiteral("/ID.OQT"));
    const QString idPath =
        idAtRoot ? card + QStringLiteral("/ID.OQT") : folder + layout->pointIdentityFileName();
    QFile idFile(idPath);
    const QByteArray coded = Vtl::SimAesEncoder(testKey()).encrypt(block);
    ok = !coded.isEmpty() && idFile.open(QIODevice::WriteOnly)
        && idFile.write(coded) == coded.size() && ok;
    for (const QString& point : QDir(card).entryList({QStringLiteral("POINT*")}, QDir::Dirs))
        ok = QDir(card + QLatin1Char('/') + point).removeRecursively() && ok;
    return ok;
}

// lines, when given, takes the import's log lines.
Status runImport(const QString& source, const QString& archive, QStringList* lines = nullptr)
{
    Vtl15CeimImporterQThread thread(source, archive, Vtl15CmtDateTimeRange(), 0,
                                    importStrategyFactoryForSource, [lines](const QString& line) {
                                        if (lines)
                                            lines->append(line);
                                    });
    thread.start();
    thread.wait();
    return thread.status();
}

QString passesText(const QVector<Vtl15CeimR57ArchImportStrategy::AggregatePass>& passes)
{
    const auto kinds = [](const QVector<int>& list) {
        QStringList texts;
        for (int kind : list)
            texts << QString::number(kind);
        return texts.join(',');
    };
    QStringList texts;
    for (const auto& pass : passes)
        texts << QStringLiteral("%1 %2/%3%4")
                     .arg(pass.newHeader ? "v4" : "v2", kinds(pass.mainKinds),
                          kinds(pass.separateKinds), pass.label);
    return texts.join(QStringLiteral("; "));
}

} // namespace

class TstModelImportStrategies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cardsGoToTheirModel_data();
    void cardsGoToTheirModel();
    void folderIdentityNamesItsModel_data();
    void folderIdentityNamesItsModel();
    void aggregatePasses_data();
    void aggregatePasses();
    void progressCompletesWhenTheImportFinishes_data();
    void progressCompletesWhenTheImportFinishes();
    void recordingAggregatesReadBack_data();
    void recordingAggregatesReadBack();
    void normRecordRowsImported_data();
    void normRecordRowsImported();

private:
    VtlTest::TemporaryUserFolders m_folders;
};

void TstModelImportStrategies::initTestCase()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
    // The aggregate step reads the recorded point through the source the program installs.
    installRecordedPointSource();
}

void TstModelImportStrategies::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstModelImportStrategies::cardsGoToTheirModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("idAtRoot");
    QTest::addColumn<QString>("taker"); // the module whose probe accepts, empty for none
    QTest::addColumn<Status>("status");

    QTest::newRow("OQT-R57") << "OQT-R57"
                             << "1.20" << false << "OQT-R57" << Status_Ok;
    QTest::newRow("HQZ-R57") << "HQZ-R57"
                             << "1.20" << false << "HQZ-R57" << Status_Ok;
    QTest::newRow("DVX-R91") << "DVX-R91"
                             << "3.21" << false << "DVX-R91" << Status_Ok;
    QTest::newRow("DVX-R91-PS") << "DVX-R91-PS"
                                << "3.21" << false << "DVX-R91-PS" << Status_Ok;
    QTest::newRow("JMV-R91") << "JMV-R91"
                             << "10.00" << false << "JMV-R91" << Status_Ok;
    // The identity of these models lies in the recording's folder only.
    QTest::newRow("OQT-R57 identity at the root") << "OQT-R57"
                                                  << "1.20" << true << "" << Status_NotSet;
    QTest::newRow("OQT-R26") << "OQT-R26"
                             << "1.30" << false << "OQT-R26" << Status_Ok;
    // Accepted by the probe, stopped at the identity step.
    QTest::newRow("OQT-R26 0.99 below 1.00")
        << "OQT-R26"
        << "0.99" << false << "OQT-R26" << Status_Analysis_FirmwareVerNotSupported;
    QTest::newRow("OQT-R18") << "OQT-R18"
                             << "1.10" << false << "OQT-R18" << Status_Ok;
    QTest::newRow("OQT-R18 0.29 below 0.30")
        << "OQT-R18"
        << "0.29" << false << "OQT-R18" << Status_Analysis_FirmwareVerNotSupported;
    QTest::newRow("OQT-R26K") << "OQT-R26K"
                              << "1.30" << false << "OQT-R26K" << Status_Ok;
    // The shared R69 strategy refuses the simulator's identity; its own module takes it.
    QTest::newRow("OQT-R69P simulator") << "OQT-R69P"
                                        << "1.30" << false << "OQT-R69P" << Status_Ok;
    QTest::newRow("OQT-R18P simulator") << "OQT-R18P"
                                        << "1.10" << false << "OQT-R18P" << Status_Ok;
}

void TstModelImportStrategies::cardsGoToTheirModel()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(bool, idAtRoot);
    QFETCH(QString, taker);
    QFETCH(Status, status);
    const bool accepted = !taker.isEmpty();

    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(writeCard(card, model, firmware, idAtRoot));

    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(accepted ? taker : model);
    QVERIFY(module && module->importStrategyFactory());
    const Vtl15IeimImportStrategyFactory* found = importStrategyFactoryForSource(card);
    QCOMPARE(found == module->importStrategyFactory(), accepted);
    if (!accepted) {
        QVERIFY(!found);
        QTest::ignoreMessage(QtWarningMsg, "Unable to find module with import strategy");
    }

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QCOMPARE(statusToString(runImport(card, archive)), statusToString(status));
    QCOMPARE(QFile::exists(archive), status == Status_Ok);
    if (status != Status_Ok)
        return;

    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
    if (hasRecordingFolders(model)) {
        const Vtl15CmgMeasurementPointNumber recording = recordingPoint(kRecording);
        const QString folder = card + QLatin1Char('/') + layout->pointFolder(recording) + '/';
        QCOMPARE(stored.readEntry(analyzerEntryName()),
                 fileBytes(folder + layout->pointIdentityFileName()));
        QCOMPARE(stored.readEntry(configEntryName()),
                 fileBytes(folder + layout->pointDataFileName(recording)));
        QCOMPARE(stored.readEntry(logEntryName()), fileBytes(folder + layout->pointLogFileName()));
    } else {
        QCOMPARE(stored.readEntry(analyzerEntryName()),
                 fileBytes(card + QStringLiteral("/ID.OQT")));
        QCOMPARE(stored.readEntry(configEntryName()),
                 fileBytes(card + QStringLiteral("/POINT1/POINT1.PQC")));
        QCOMPARE(stored.readEntry(normConfigEntryName()),
                 fileBytes(card + QStringLiteral("/POINT1/NORM.CFG")));
        QCOMPARE(stored.readEntry(logEntryName()),
                 fileBytes(card + QLatin1Char('/')
                           + layout->pointLogFilePath(Vtl15CmgMeasurementPointNumber(0))));
    }
    QCOMPARE(Vtl15CestAnalyzerIdProvider(stored).analyzerName(), taker);
}

// The identity step of the recording-folder models reads the record in the recording's folder
// and takes only its own model's name; the record is stored as it was read.
void TstModelImportStrategies::folderIdentityNamesItsModel_data()
{
    QTest::addColumn<QString>("cardModel");
    QTest::addColumn<bool>("hqzImporter");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<bool>("idAtRoot");
    QTest::addColumn<Status>("status");
    QTest::newRow("OQT-R57 read by its own") << "OQT-R57" << false << "0.00" << false << Status_Ok;
    QTest::newRow("HQZ-R57 read by its own") << "HQZ-R57" << true << "0.00" << false << Status_Ok;
    QTest::newRow("HQZ-R57 record refused by the OQT-R57")
        << "HQZ-R57" << false << "0.00" << false << Status_NoMatch;
    QTest::newRow("OQT-R57 record refused by the HQZ-R57")
        << "OQT-R57" << true << "0.00" << false << Status_NoMatch;
    QTest::newRow("equal to the minimum") << "OQT-R57" << false << "1.20" << false << Status_Ok;
    QTest::newRow("below the minimum")
        << "OQT-R57" << false << "1.21" << false << Status_Analysis_FirmwareVerNotSupported;
    QTest::newRow("identity at the root only")
        << "OQT-R57" << false << "0.00" << true << Status_CrcInvalid;
}

void TstModelImportStrategies::folderIdentityNamesItsModel()
{
    QFETCH(QString, cardModel);
    QFETCH(bool, hqzImporter);
    QFETCH(QString, minimum);
    QFETCH(bool, idAtRoot);
    QFETCH(Status, status);

    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(writeCard(card, cardModel, QStringLiteral("1.20"), idAtRoot));
    const QString model = hqzImporter ? Vtl15CmgHQZR57ModuleId::name() : modelNameOqtR57();
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
    QVERIFY(layout);

    Vtl15CeimRawArchive raw(card);
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    Vtl15CmimArchiveImportContex context(&raw, &archive, Vtl15CmtDateTimeRange(), kRecording,
                                         layout, model);
    std::unique_ptr<Vtl15CeimR57IDAnalyzer> analyzer;
    if (hqzImporter)
        analyzer = std::make_unique<Vtl15CeimHQZR57IDAnalyzer>(&context, model, minimum);
    else
        analyzer = std::make_unique<Vtl15CeimR57IDAnalyzer>(&context, model, minimum);

    QString version;
    QCOMPARE(statusToString(analyzer->checkIdentity(&version)), statusToString(status));
    QCOMPARE(version, status == Status_Ok ? QStringLiteral("1.20") : QString());
    QVERIFY(!archive.entryNames().contains(analyzerEntryName()));

    QCOMPARE(statusToString(analyzer->importIdentity()), statusToString(status));
    QCOMPARE(archive.entryNames().contains(analyzerEntryName()), status == Status_Ok);
    if (status == Status_Ok) {
        const QString folder =
            card + QLatin1Char('/') + layout->pointFolder(recordingPoint(kRecording));
        QCOMPARE(archive.readEntry(analyzerEntryName()),
                 fileBytes(folder + QLatin1Char('/') + layout->pointIdentityFileName()));
    }
}

void TstModelImportStrategies::aggregatePasses_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("fastStream");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("passes");

    // The R57 models: below the recording-format version "1.16" one version 2 pass; from it on
    // the fast-stream or standard pass (both labelled as standard), then the user pass.
    QTest::newRow("R57 1.15") << "OQT-R57"
                              << "1.15" << true << true << "v2 0/";
    QTest::newRow("R57 1.16 user") << "OQT-R57"
                                   << "1.16" << false << false << "v4 0/1,2 IMPORT.USER";
    QTest::newRow("R57 fast stream")
        << "OQT-R57"
        << "1.16" << true << true << "v4 1,2/0 IMPORT.STANDARD; v4 0/1,2 IMPORT.USER";
    QTest::newRow("HQZ-R57 standard")
        << "HQZ-R57"
        << "1.20" << false << true << "v4 1/0,2 IMPORT.STANDARD; v4 0/1,2 IMPORT.USER";
    // The R91 meters: their header chosen at "3.21"; below it one user pass whatever the flags,
    // from it on the R57 line's passes, the norm's record first where the recording keeps it.
    QTest::newRow("DVX-R91 3.20") << "DVX-R91"
                                  << "3.20" << true << true << "v2 0/ IMPORT.USER";
    QTest::newRow("DVX-R91 3.21 fast stream")
        << "DVX-R91"
        << "3.21" << true << true << "v4 1,2/0 IMPORT.STANDARD; v4 0/1,2 IMPORT.USER";
    QTest::newRow("DVX-R91 10.00 above 3.21")
        << "DVX-R91"
        << "10.00" << false << false << "v4 0/1,2 IMPORT.USER";
    QTest::newRow("DVX-R91-PS 3.21 standard")
        << "DVX-R91-PS"
        << "3.21" << false << true << "v4 1/0,2 IMPORT.STANDARD; v4 0/1,2 IMPORT.USER";
    QTest::newRow("JMV-R91 3.09") << "JMV-R91"
                                  << "3.09" << false << false << "v2 0/ IMPORT.USER";
}

void TstModelImportStrategies::aggregatePasses()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(bool, fastStream);
    QFETCH(bool, standard);
    QFETCH(QString, passes);

    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(writeCard(card, model, firmware));
    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(model);
    QVERIFY(module && module->importStrategyFactory());
    std::unique_ptr<Vtl15IeimImportStrategy> created =
        module->importStrategyFactory()->createStrategy(
            card, dir.filePath(QStringLiteral("out.trvar20")), Vtl15CmtDateTimeRange(), 0);
    auto* strategy = dynamic_cast<Vtl15CeimR57ArchImportStrategy*>(created.get());
    QVERIFY(strategy);
    QCOMPARE(strategy->context().point(), kRecording);
    QCOMPARE(strategy->importAnalyzer(), Status_Ok);
    strategy->context().setFastStream(fastStream);
    strategy->context().setStandardAggregation(standard);
    QCOMPARE(passesText(strategy->aggregatePasses()), passes);
    // The passes read the recorded point from the stored configuration; the card has no
    // aggregate files, so each pass imports nothing and succeeds.
    QCOMPARE(strategy->importConfiguration(), Status_Ok);
    QCOMPARE(strategy->importAggregate(), Status_Ok);
}

void TstModelImportStrategies::progressCompletesWhenTheImportFinishes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("result");
    QTest::newRow("OQT-R57 finished") << "OQT-R57" << int(Status_Ok);
    QTest::newRow("HQZ-R57 failed") << "HQZ-R57" << int(Status_IOError);
}

// Whatever becomes of the import, its progress ends when it finishes, done equal to the total
// (here the card has none of the files the total counts); nothing is left for the strategy's
// destruction.
void TstModelImportStrategies::progressCompletesWhenTheImportFinishes()
{
    QFETCH(QString, model);
    QFETCH(int, result);

    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(writeCard(card, model, QStringLiteral("1.20")));
    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(model);
    QVERIFY(module && module->importStrategyFactory());
    std::unique_ptr<Vtl15IeimImportStrategy> strategy =
        module->importStrategyFactory()->createStrategy(
            card, dir.filePath(QStringLiteral("out.trvar20")), Vtl15CmtDateTimeRange(), 0);
    QVERIFY(strategy && strategy->importContext());
    int notices = 0;
    quint64 lastTotal = 1;
    quint64 lastDone = 1;
    QObject::connect(strategy->importContext(), &Vtl15ImimImportContex::signalProgressInfo,
                     [&](QSharedPointer<QSemaphore> permit, quint64 total, quint64 done) {
                         ++notices;
                         lastTotal = total;
                         lastDone = done;
                         permit->release();
                     });
    strategy->finishImport(Status(result));
    QCOMPARE(notices, 1);
    QCOMPARE(lastTotal, quint64(0));
    QCOMPARE(lastDone, quint64(0));
    strategy.reset();
    QCOMPARE(notices, 1);
}

void TstModelImportStrategies::recordingAggregatesReadBack_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    // The head of the aggregate step's log line, which the user pass ends with " IMPORT.USER".
    QTest::addColumn<QString>("signature");
    const QString r57 =
        "virtual Vtl15::Status Vtl15::Vtl15CeimR57ArchImportStrategy::importAggregate()";
    const QString dvx = "virtual Vtl15::Status Vtl::DvxR91ArchImportStrategy::importAggregate()";
    // The newer block headers: the user pass of the R57 line, the one pass of the R91 meters.
    QTest::newRow("OQT-R57") << "OQT-R57"
                             << "1.20" << r57;
    QTest::newRow("HQZ-R57") << "HQZ-R57"
                             << "1.16" << r57;
    QTest::newRow("DVX-R91") << "DVX-R91"
                             << "3.21" << dvx;
    QTest::newRow("DVX-R91-PS") << "DVX-R91-PS"
                                << "3.21" << dvx;
    QTest::newRow("JMV-R91")
        << "JMV-R91"
        << "10.00"
        << "virtual Vtl15::Status Vtl::JmvR91ArchImportStrategy::importAggregate()";
}

void TstModelImportStrategies::recordingAggregatesReadBack()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(QString, signature);
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(writeCard(card, model, firmware));
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
    QVERIFY(layout);
    const Vtl15CmgMeasurementPointNumber recording = recordingPoint(kRecording);
    const QString folder = card + QLatin1Char('/') + layout->pointFolder(recording) + '/';
    // The recording aggregates P, the frequency and the voltage THD at 10 minutes.
    const QString configuration = folder + layout->pointDataFileName(recording);
    QFile configFile(configuration);
    const QByteArray frame = VtlTest::RecordedAggregates::configurationFile();
    QVERIFY(configFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(configFile.write(frame), qint64(frame.size()));
    configFile.close();

    // The record columns, from the recorded point as the import reads it.
    Vtl15CeaArchiverTRVAR20 probe;
    QCOMPARE(probe.create(dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
    QCOMPARE(probe.addEntryData(analyzerEntryName(),
                                fileBytes(folder + layout->pointIdentityFileName()), false),
             Status_Ok);
    QCOMPARE(probe.addEntryData(configEntryName(), frame, false), Status_Ok);
    const PqaRecordedPoint point = readRecordedPoint(probe);
    QVERIFY(point.settings);
    const QVector<Vtl15SmstColumnDescription> columns =
        Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();

    // One day's part file of version 5 blocks in the recording's folder.
    using VtlTest::RecordedAggregates;
    const QDate day(2026, 3, 2);
    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    plan.endMs = plan.beginMs + RecordedAggregates::kBlocks * RecordedAggregates::kBlockMs;
    plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
        return RecordedAggregates::payload(
            columns, int((fromMs - plan.beginMs) / RecordedAggregates::kBlockMs));
    };
    const QString pqa = folder + day.toString(QStringLiteral("yyyyMMdd/yyMMdd'00.PQA'"));
    QVERIFY(QDir().mkpath(QFileInfo(pqa).absolutePath()));
    QFile pqaFile(pqa);
    const QByteArray blocks = Vtl::SimRecordingWriter::pqa(Vtl::SimRecordingSignal(), plan, day);
    QVERIFY(pqaFile.open(QIODevice::WriteOnly));
    QCOMPARE(pqaFile.write(blocks), qint64(blocks.size()));
    pqaFile.close();

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QStringList lines;
    QCOMPARE(statusToString(runImport(card, archive, &lines)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    RecordedAggregates::verifyReadBack(stored);
    // One line for the one pass, in the driver's log.
    const QStringList aggregate = lines.filter(QStringLiteral("::importAggregate()"));
    QCOMPARE(aggregate.size(), 1);
    QVERIFY2(aggregate.first().endsWith(' ' + signature + QStringLiteral(" IMPORT.USER")),
             qPrintable(aggregate.first()));
}

void TstModelImportStrategies::normRecordRowsImported_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::newRow("OQT-R57") << "OQT-R57"
                             << "1.20";
    QTest::newRow("DVX-R91") << "DVX-R91"
                             << "3.21";
    QTest::newRow("DVX-R91-PS") << "DVX-R91-PS"
                                << "3.21";
    QTest::newRow("JMV-R91") << "JMV-R91"
                             << "10.00";
}

// A recording made against EN 50160 keeps the norm's record beside the user's, block by block:
// both come back through the archive's table readers, the norm's ten-minute phase voltages in
// every block as the signal gives them, which the norm report reads.
void TstModelImportStrategies::normRecordRowsImported()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(writeCard(card, model, firmware));
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
    QVERIFY(layout);
    const Vtl15CmgMeasurementPointNumber recording = recordingPoint(kRecording);
    const QString folder = layout->pointFolder(recording);

    const QByteArray configuration = Vtl::SimRecordingCard::recordingConfiguration(true);
    QFile configFile(card + QLatin1Char('/') + folder + QLatin1Char('/')
                     + layout->pointDataFileName(recording));
    QVERIFY(configFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(configFile.write(configuration), qint64(configuration.size()));
    configFile.close();
    const Vtl::SimAggregatePayload::Record record =
        Vtl::SimAggregatePayload::record(model, firmware, configuration);
    QVERIFY(!record.columns.isEmpty());
    QVERIFY(!record.normColumns.isEmpty());

    const QDate day(2026, 1, 1);
    const Vtl::SimRecordingSignal signal = Vtl::SimRecordingCard::standardSignal(day, 1);
    Vtl::SimRecordingWriter::Plan plan = Vtl::SimRecordingCard::standardPlans(day, 1).first();
    plan.pointFolder = folder;
    plan.partFiles = true;
    plan.pqaVersion = record.pqaVersion;
    plan.pqaPayload = Vtl::SimAggregatePayload::writer(record.columns);
    plan.normPqaPayload = Vtl::SimAggregatePayload::writer(record.normColumns);
    plan.pqaCoefficient0 = Vtl::SimAggregatePayload::kCoefficient0;
    plan.pqaCoefficient1 = Vtl::SimAggregatePayload::kCoefficient1;
    const QString pqa = card + QLatin1Char('/') + folder
        + day.toString(QStringLiteral("'/'yyyyMMdd'/'yyMMdd'00.PQA'"));
    QVERIFY(QDir().mkpath(QFileInfo(pqa).absolutePath()));
    QFile pqaFile(pqa);
    const QByteArray blocks = Vtl::SimRecordingWriter::pqa(signal, plan, day);
    QVERIFY(pqaFile.open(QIODevice::WriteOnly));
    QCOMPARE(pqaFile.write(blocks), qint64(blocks.size()));
    pqaFile.close();

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QCOMPARE(statusToString(runImport(card, archive)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    constexpr int kBlocksOfTheDay = 144;
    for (const int set : {0, 1}) {
        const Vtl15CestSchemaProvider provider(stored, set);
        QVERIFY(provider.a1Schema());
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        int phases = 0;
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const Vtl15CmgValueType type = file.column.valueType();
            const Averaging averaging = Averaging(file.column.averaging());
            if (type.measureType() != MTVoltage || int(type.channel()) > MeasureChannel_L3N
                || type.value() != Vtl15CmgValueType::kValueAverage || averaging != Averaging_10min
                || file.column.a1Kind() != set)
                continue;
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(averaging, false), files.files(),
                {Vtl15CmgValueTypeWithUnit(type, averaging, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY(table);
            QCOMPARE(table->rowCount(), kBlocksOfTheDay);
            QVERIFY(table->seekToIndex(0).isValid());
            QCOMPARE(qRound(table->value(0) * 10), 2300);
            ++phases;
        }
        QCOMPARE(phases, 3);
    }
}

VTL_TEST_MAIN_CORE(TstModelImportStrategies)
#include "tst_modelimportstrategies.moc"
