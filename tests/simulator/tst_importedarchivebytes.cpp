// ctest-labels: integration
// ctest-links: vtl_agents_core vtl_engines_presentation
// The archive an import writes, byte for byte: the simulator's recorded day of every family
// model (the card the program writes with --recording-days) and a point whose blocks hold every
// quantity its record keeps, at 200 ms and at 10 minutes, imported through the importer thread
// with the installed models. Each archive is pinned by a sum of its entries' names and bytes in the
// archive's order, so a change of how the import reads, orders or writes that alters a single
// byte of an entry, or the order of the entries, shows.

#include "ArchiveEntryNames.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "PqaRecordedPoint.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "RecordingFolderModels.h"
#include "SimCard.h"
#include "SimLinuxMeterCard.h"
#include "SimR26Card.h"
#include "SimRecordingCard.h"
#include "SimRecordingSignal.h"
#include "SimRecordingWriter.h"
#include "SimSecondLayoutCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

// The card writers get this key and initTestCase installs it as the analyzer key override, so
// writing and importing work with one key. Both sides take it from here and must go on doing so.
const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
// Recordings and import ranges both start at midnight UTC of this day. The pinned sums belong to
// this date.
const QDate kFirstDay(2026, 1, 1);
constexpr int kDays = 1;
// 24 * 60 * 60 * 1000 ms.
constexpr qint64 kDayMs = 86400000;

// A 64-bit FNV-1a sum, as hex, over the archive's entries in the order the archive keeps them:
// each one's name, size and bytes.
QString archiveSum(const QString& path)
{
    // An archive that can't be opened gives an empty string, which matches no pinned sum, so the
    // calling test fails at its comparison.
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return QString();
    // The offset basis of 64-bit FNV-1a; the multiplier below is its prime. The product is meant
    // to wrap modulo 2^64, which is well defined because the type is unsigned.
    quint64 sum = 14695981039346656037ull;
    auto add = [&sum](const QByteArray& bytes) {
        // Plain char may be signed. Without the cast to quint8 a byte such as 0xFF would widen to
        // all ones and flip the upper bits of the sum too, making the result depend on the
        // platform.
        for (const char byte : bytes)
            sum = (sum ^ quint8(byte)) * 1099511628211ull;
    };
    for (const QString& name : archive.entryNames()) {
        const QByteArray bytes = archive.readEntry(name);
        add(name.toUtf8());
        // The size marks where the name ends and the contents begin. Name "ab" with contents "c"
        // feeds "ab1c", while name "a" with contents "bc" feeds "a2bc"; without the size both
        // would feed "abc".
        add(QByteArray::number(bytes.size()));
        add(bytes);
    }
    // The hex text is lower case and has no leading zeros, so a pinned sum can be shorter than 16
    // digits and must be written without padding.
    return QString::number(sum, 16);
}

// Both archive tests import through here. The run holds just a pointer to the caller's list, so
// that list must live until the call returns.
Status runImport(const QString& source, const QString& archive, const Vtl15CmtDateTimeRange& range,
                 QStringList* reports)
{
    VtlTest::ImportRun run;
    run.range = range;
    run.reports = reports;
    return VtlTest::runImportThread(source, archive, run);
}

// The card the simulator program writes for identity with --recording-days kDays.
bool writeRecordedDays(const QString& card, const Vtl::SimR35Identity& identity)
{
    // The OQT-R26 prefix is tested first, so OQT-R26K also takes the first writer, whatever
    // hasRecordingFolders says of it. Models matching neither test get the card layout looked up
    // from their name.
    const bool written = identity.model.startsWith(QLatin1String("OQT-R26"))
        ? Vtl::SimR26Card::generate(card, identity, 7, {}, kKey)
        : hasRecordingFolders(identity.model)
        ? Vtl::SimLinuxMeterCard::generate(card, identity, kKey)
        : Vtl::SimCard::generate(card, identity, 7, {}, kKey,
                                 Vtl::SimCard::programLayout(identity.model));
    // The days are added to a card that already exists, so a failed generate stops here and the
    // result is false.
    return written && Vtl::SimRecordingCard::writeDays(card, identity, kKey, kFirstDay, kDays);
}

// A recording configuration of point 1 that registers the average, minimum and maximum of every
// group at one averaging, as the card keeps it.
QByteArray everyGroupConfiguration(Averaging averaging)
{
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    // The averaging time is kept per kind of value, so it is set for all three; a kind left out
    // would stay at its default.
    for (auto kind : {OqtMeterRecordingConfiguration::ValueKind_General,
                      OqtMeterRecordingConfiguration::ValueKind_Voltage,
                      OqtMeterRecordingConfiguration::ValueKind_Current})
        config.setAveragingTime(kind, averaging);
    for (int id : config.groups().groupIds()) {
        // A group id may give no group, and such an id is skipped. The flags are set through the
        // pointer into config, which is how they reach the frame built below.
        if (Vtl15CmsR35GroupBase* group = config.groups().group(id)) {
            group->parameterConfig().setRegisterAverage(true);
            group->parameterConfig().setRegisterMinimum(true);
            group->parameterConfig().setRegisterMaximum(true);
        }
    }
    return VtlTest::RecordedAggregates::frameOf(config);
}

// An OQT-R35 card whose point 1 records every group at one averaging for durationMs, each block
// holding values of its own in the columns the import cuts.
bool writeEveryQuantityCard(const QString& card, Averaging averaging, qint64 periodMs,
                            qint64 durationMs)
{
    // The card comes first, then the configuration is written into its POINT1 folder. The later
    // steps read that file back, so it has to be in place before them.
    if (!Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, kKey)
        || !VtlTest::writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"),
                               everyGroupConfiguration(averaging)))
        return false;
    // The columns are not listed by hand: a scratch archive with the card's identity and
    // configuration files is read by readRecordedPoint, and the columns follow from those
    // settings. The scratch archive lies beside the card folder, outside the tree that is
    // imported.
    Vtl15CeaArchiverTRVAR20 probe;
    if (probe.create(QFileInfo(card).absolutePath() + QStringLiteral("/probe.trvar20"), 4)
            != Status_Ok
        || probe.addEntryData(analyzerEntryName(), VtlTest::fileBytes(card + "/ID.OQT"), false)
            != Status_Ok
        || probe.addEntryData(configEntryName(), VtlTest::fileBytes(card + "/POINT1/POINT1.PQC"),
                              false)
            != Status_Ok)
        return false;
    const PqaRecordedPoint point = readRecordedPoint(probe);
    // The settings are dereferenced just below, so a point read without them ends the set-up as a
    // failure.
    if (!point.settings)
        return false;
    // The vector is a copy of its own, so it outlives the temporary schema object it is taken
    // from, and the payload function can capture it by value.
    const QVector<Vtl15SmstColumnDescription> columns =
        Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();
    probe.close();
    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = QDateTime(kFirstDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    plan.endMs = plan.beginMs + durationMs;
    plan.partFiles = true;
    // The averaging code and the period describe the same averaging in two forms and are passed in
    // separately; the caller must keep them matched.
    plan.pqaAveragingCode = quint8(averaging);
    plan.pqaPeriodMs = periodMs;
    const qint64 begin = plan.beginMs;
    // The block's index seeds its values, counted from the start of the recording. At 200 ms a
    // block starting 1000 ms in has index 5; at 10 minutes the last block of a day starts at
    // 85800000 ms and has index 143.
    plan.pqaPayload = [columns, begin, periodMs](const Vtl::SimRecordingSignal&, qint64 fromMs,
                                                 qint64) {
        return VtlTest::RecordedAggregates::payload(columns, int((fromMs - begin) / periodMs),
                                                    VtlTest::RecordedAggregates::kLeadingColumns);
    };
    return Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan});
}

// The point files pointFilesAreBuiltByteForByteAgain builds.
enum PointFile {
    // The values travel through the test table as int and are cast back when the file is built.
    PointFile_Frame,
    PointFile_SecondLayoutOfFrame,
    PointFile_SecondLayoutPoint,
};

} // namespace

// Qt Test runs initTestCase first, then calls each test function once per row of the table its
// _data function fills. Two tests pin imported archives by their sums; the third checks that the
// point files going into such cards don't depend on the moment they are built, without which a
// pinned sum could not hold from run to run.
class TstImportedArchiveBytes : public QObject
{
    Q_OBJECT

private slots:
    // The key override, the models and the point source are set through static or free functions,
    // so they hold for the whole test program and must be in place before the first import. If a
    // check fails here, Qt Test runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kKey));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
    }

    // The override is static state and would otherwise outlast this test object.
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    // A row names a model, the firmware its card claims and the sum of the resulting archive. The
    // firmware matters on its own: the two OQT-R35 rows differ in nothing else and have different
    // sums.
    void recordedDayArchiveIsUnchanged_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("sum");
        QTest::newRow("OQT-R35 separate records") << "OQT-R35"
                                                  << "1.30"
                                                  << "6ef84293ea52764a";
        QTest::newRow("OQT-R35 earlier headers") << "OQT-R35"
                                                 << "1.10"
                                                 << "a5c8fbc46f65c7f7";
        QTest::newRow("OQT-R18") << "OQT-R18"
                                 << "1.30"
                                 << "94493d5324ef0bc2";
        // The same sum as OQT-R18: the two models' cards are expected to import to identical
        // entries.
        QTest::newRow("OQT-R18P") << "OQT-R18P"
                                  << "1.30"
                                  << "94493d5324ef0bc2";
        QTest::newRow("OQT-R43") << "OQT-R43"
                                 << "1.30"
                                 << "1ae20108159500f6";
        QTest::newRow("OQT-R64") << "OQT-R64"
                                 << "1.30"
                                 << "ad72bf91486c19ca";
        QTest::newRow("OQT-R69") << "OQT-R69"
                                 << "1.30"
                                 << "c21d1a86651a5f1f";
        QTest::newRow("OQT-R82") << "OQT-R82"
                                 << "1.30"
                                 << "645e81aea4b41bfa";
        QTest::newRow("OQT-R57") << "OQT-R57"
                                 << "1.20"
                                 << "2836ae83615a00e";
        QTest::newRow("HQZ-R57") << "HQZ-R57"
                                 << "1.16"
                                 << "5ff15360cebc7d7f";
        QTest::newRow("DVX-R91") << "DVX-R91"
                                 << "3.21"
                                 << "b99cd5cb7e3a6da9";
        QTest::newRow("DVX-R91-PS") << "DVX-R91-PS"
                                    << "3.21"
                                    << "4845e5da2207a166";
        QTest::newRow("JMV-R91 earlier headers") << "JMV-R91"
                                                 << "3.09"
                                                 << "9f2f4b4879f29628";
        QTest::newRow("OQT-R26") << "OQT-R26"
                                 << "1.30"
                                 << "70f3ccf38b4b275e";
        QTest::newRow("OQT-R26K") << "OQT-R26K"
                                  << "1.18"
                                  << "3d2db71f2531fb91";
    }

    void recordedDayArchiveIsUnchanged()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(QString, sum);
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.firmwareVersion = firmware;
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(writeRecordedDays(card, identity));
        // The layout is looked up by model name and may be null, so it is checked before its
        // prefix is used.
        const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
        QVERIFY(layout);
        // Models with a point folder prefix are imported from that folder inside the card, the
        // others from the card's root.
        const QString source = layout->pointFolderPrefix().isEmpty()
            ? card
            : QDir(card).filePath(layout->pointFolderPrefix());
        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        // From midnight of the first day to midnight of the day after the last: with one day, 1
        // January 2026 to 2 January 2026.
        const Vtl15CmtDateTimeRange range(
            Vtl15CmtDateTime::fromDate(kFirstDay.year(), kFirstDay.month(), kFirstDay.day()),
            Vtl15CmtDateTime::fromQDateTime(
                QDateTime(kFirstDay.addDays(kDays), QTime(0, 0), Qt::UTC)));
        // Statuses are compared as text so that a failure prints their names.
        QCOMPARE(statusToString(runImport(source, archive, range, &reports)),
                 statusToString(Status_Ok));
        // An import can end with Status_Ok and still have reported something; that fails here,
        // before the sum is looked at.
        QCOMPARE(reports, QStringList());
        QCOMPARE(archiveSum(archive), sum);
    }

    // The point files the card writers and the tests' frames build come out the same when built
    // again in a later second, from a fresh configuration or from the same one: a fresh
    // configuration's switched-off intervals hold the moment it was built in, which the files
    // must not carry.
    void pointFilesAreBuiltByteForByteAgain_data()
    {
        QTest::addColumn<int>("file");
        QTest::newRow("frame of every group") << int(PointFile_Frame);
        QTest::newRow("second layout of the recorded frame") << int(PointFile_SecondLayoutOfFrame);
        QTest::newRow("second-layout point") << int(PointFile_SecondLayoutPoint);
    }

    void pointFilesAreBuiltByteForByteAgain()
    {
        QFETCH(int, file);
        // One configuration serves both build(false) calls, so whatever moment it holds is the
        // same in both. It is declared before the lambda, which keeps a reference to it.
        const OqtMeterRecordingConfiguration reused;
        const auto build = [file, &reused](bool fresh) {
            switch (PointFile(file)) {
            case PointFile_Frame:
                return fresh ? everyGroupConfiguration(Averaging_10min)
                             : VtlTest::RecordedAggregates::frameOf(reused);
            case PointFile_SecondLayoutOfFrame:
                return Vtl::SimSecondLayoutCard::fromFrameFile(
                    fresh ? Vtl::SimRecordingCard::recordingConfiguration()
                          : VtlTest::RecordedAggregates::frameOf(reused));
            // This file is built from a point number alone, so fresh makes no difference here.
            case PointFile_SecondLayoutPoint:
                return Vtl::SimSecondLayoutCard::configurationBytes(1);
            }
            // Reached just for a value outside the enum; the empty result then fails the checks
            // below.
            return QByteArray();
        };
        const QByteArray first = build(true);
        const QByteArray firstReused = build(false);
        QVERIFY(!first.isEmpty());
        QVERIFY(!firstReused.isEmpty());
        // Read after the first builds, so the wait ends in a later second than theirs even if the
        // clock turned in between. The wait is normally at most about one second, well within the
        // timeout.
        const qint64 second = QDateTime::currentSecsSinceEpoch();
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() != second, 3000);
        // Hex keeps binary contents readable when the comparison fails.
        QCOMPARE(build(true).toHex(), first.toHex());
        QCOMPARE(build(false).toHex(), firstReused.toHex());
    }

    void everyQuantityArchiveIsUnchanged_data()
    {
        // The period must be the length in ms of the row's averaging, and the duration a whole
        // number of periods: 600000 / 200 gives 3000 blocks, 86400000 / 600000 gives 144.
        QTest::addColumn<int>("averaging");
        QTest::addColumn<qint64>("periodMs");
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<QString>("sum");
        // Ten minutes of 200-ms blocks, and a day of 10-minute blocks.
        QTest::newRow("200 ms") << int(Averaging_200ms) << qint64(200) << qint64(600000)
                                << "d3c750058b4f8a88";
        // The values must have exactly the column's type, hence the qint64 casts; Qt Test rejects
        // a plain int in a qint64 column.
        QTest::newRow("10 min") << int(Averaging_10min) << qint64(600000) << kDayMs
                                << "97e712004f54715e";
    }

    void everyQuantityArchiveIsUnchanged()
    {
        QFETCH(int, averaging);
        QFETCH(qint64, periodMs);
        QFETCH(qint64, durationMs);
        QFETCH(QString, sum);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(writeEveryQuantityCard(card, Averaging(averaging), periodMs, durationMs));
        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        // The same start that writeEveryQuantityCard gives its plan, so the range covers the
        // recording from end to end.
        const qint64 beginMs = QDateTime(kFirstDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        const Vtl15CmtDateTimeRange range(
            Vtl15CmtDateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(beginMs, Qt::UTC)),
            Vtl15CmtDateTime::fromQDateTime(
                QDateTime::fromMSecsSinceEpoch(beginMs + durationMs, Qt::UTC)));
        QStringList reports;
        QCOMPARE(statusToString(runImport(card, archive, range, &reports)),
                 statusToString(Status_Ok));
        QCOMPARE(reports, QStringList());
        QCOMPARE(archiveSum(archive), sum);
    }

private:
    // Built with the test object, so it exists before initTestCase runs and lasts until after
    // cleanupTestCase.
    VtlTest::TemporaryUserFolders m_folders;
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class is complete.
VTL_TEST_MAIN_CORE(TstImportedArchiveBytes)
#include "tst_importedarchivebytes.moc"
