// ctest-links: vtl_communication_general vtl_communication_r35
// The simulator's model table against the program's model catalogue: each model reports a
// firmware that the program treats as current (every job offered, nothing refused as needing an
// update), an older one only when asked for, and each card has the model's own layout.

#include "ModelModules.h"
#include "R35ModelPointTelegrams.h"
#include "RecordingFolderModels.h"
#include "SimCard.h"
#include "SimModels.h"
#include "SimOptions.h"
#include "SimR35Analyzer.h"
#include "SimRecordingCard.h"
#include "SimulatedR35Processor.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CefR43ConfigurationFile.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ItsR35MeasurementPoint.h"
#include "Vtl15RegistrationStandardMode.h"
#include "VtlTest.h"

#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Vtl;
using Features = Vtl15::Vtl15ImgAnalyzerFeatures;

namespace {

constexpr int kFirstFirmware = Features::Firmware_NormReportSelection;
constexpr int kLastFirmware = Features::Firmware_NormOptionB;

// The card's files below folder, relative, sorted.
QStringList filesOf(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class TstSimModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Vtl15::installProgramModels(true); }

    void defaultFirmwareIsCurrent_data()
    {
        QTest::addColumn<QString>("model");
        for (const char* model :
             {"OQT-R35", "OQT-R35B", "OQT-R35M", "OQT-R43", "OQT-R57", "HQZ-R57", "OQT-R64",
              "OQT-R69", "OQT-R69P", "OQT-R82", "OQT-R18", "OQT-R18P", "OQT-R26", "OQT-R26K",
              "OQT-R26Kx", "DVX-R91", "DVX-R91-PS", "JMV-R91"})
            QTest::newRow(model) << QString::fromLatin1(model);
    }

    // Every firmware minimum the catalogue gives the model is reached (the signed active power
    // and the additional averaging that sending settings asks of an OQT-R69P among them), but
    // for one the model cannot have: at it the program has no point telegram for the model, so
    // an analyzer with it could not even have its settings read.
    void defaultFirmwareIsCurrent()
    {
        QFETCH(QString, model);
        const Features* features = Vtl15::Vtl15CcgMainModuleUtilities::analyzerSpecs(model);
        QVERIFY(features);
        SimR35Identity identity;
        identity.model = model;
        const QString firmware = identity.firmware();
        const bool r35Line = !model.startsWith(QLatin1String("OQT-R26"), Qt::CaseInsensitive)
            && !model.startsWith(QLatin1String("OQT-R18"), Qt::CaseInsensitive);
        const auto hasPointTelegram = [&model](const QString& version) {
            Vtl15::Status status = Vtl15::Status_Undefined;
            return bool(
                Vtl15::R35ModelPointTelegrams::create(model, version, model, false, status));
        };
        if (r35Line)
            QVERIFY2(hasPointTelegram(firmware), qPrintable(firmware));
        for (int i = kFirstFirmware; i <= kLastFirmware; ++i) {
            const QString minimum = features->minimumFirmware(Features::Firmware(i));
            // Never offered (the R26 line writes it with its "FW" prefix).
            if (minimum.endsWith(Features::neverFirmware()))
                continue;
            if (r35Line && !hasPointTelegram(minimum))
                continue;
            QVERIFY2(Features::isFirmwareReached(firmware, minimum),
                     qPrintable(
                         QStringLiteral("%1 below %2 (feature %3)").arg(firmware, minimum).arg(i)));
        }
    }

    // Without --serial the two models the program registers as its simulators answer under the
    // serial it registers: the serial pattern's prefix filled up with "0" to the serial's six
    // characters (RA0000, WA0000). Other models keep their prefix and 0123.
    void defaultSerial_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::newRow("OQT-R18P") << QStringLiteral("OQT-R18P") << QStringLiteral("RA0000");
        QTest::newRow("OQT-R69P") << QStringLiteral("OQT-R69P") << QStringLiteral("WA0000");
        QTest::newRow("OQT-R69") << QStringLiteral("OQT-R69") << QStringLiteral("WA0123");
        QTest::newRow("OQT-R18") << QStringLiteral("OQT-R18") << QStringLiteral("RA0123");
    }

    void defaultSerial()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        SimOptions options;
        QString error;
        QVERIFY2(SimOptions::fromArguments(
                     {QStringLiteral("vantrel-simulator"), QStringLiteral("--model"), model},
                     &options, &error),
                 qPrintable(error));
        QCOMPARE(options.analyzers.size(), 1);
        QCOMPARE(options.analyzers.first().serialNumber, serial);
    }

    // The command line keeps an older firmware for the update paths; without it the identity
    // answer reports the model's current one.
    void firmwareOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reported");
        const QStringList r69p = {QStringLiteral("vantrel-simulator"), QStringLiteral("--model"),
                                  QStringLiteral("OQT-R69P")};
        QTest::newRow("current") << r69p << QStringLiteral("1.56");
        QTest::newRow("older")
            << (r69p + QStringList{QStringLiteral("--firmware"), QStringLiteral("1.30")})
            << QStringLiteral("1.30");
        QTest::newRow("R18P current")
            << QStringList{QStringLiteral("vantrel-simulator"), QStringLiteral("--model"),
                           QStringLiteral("OQT-R18P")}
            << QStringLiteral("1.19");
    }

    void firmwareOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reported);
        SimOptions options;
        QString error;
        QVERIFY2(SimOptions::fromArguments(arguments, &options, &error), qPrintable(error));
        SimR35Analyzer analyzer(options.analyzers.first(), nullptr, nullptr);
        Vtl15::Vtl15CtsR35AnalyzerInfo info;
        QCOMPARE(info.setAnswer(analyzer.handle(1, info.request()).frame), Vtl15::Status_Ok);
        QCOMPARE(info.record().firmwareVersionNumber(), reported);
    }

    // The hardware the identity answer reports: the model's current one, or the one the command
    // line names. The program's simulator model recognises its probes, so the scenario the
    // program offers it (automatic probes) is sent as offered; so do the models whose first
    // revision already does.
    void hardwareOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<bool>("automaticProbes");
        const auto model = [](const char* name) {
            return QStringList{QStringLiteral("vantrel-simulator"), QStringLiteral("--model"),
                               QString::fromLatin1(name)};
        };
        QTest::newRow("R69P current") << model("OQT-R69P") << QStringLiteral("g") << true;
        QTest::newRow("R69P older")
            << (model("OQT-R69P") + QStringList{QStringLiteral("--hardware"), QStringLiteral("c")})
            << QStringLiteral("c") << false;
        QTest::newRow("R82 current") << model("OQT-R82") << QStringLiteral("a") << true;
        QTest::newRow("R57 current") << model("OQT-R57") << QStringLiteral("a") << true;
        QTest::newRow("R35 current") << model("OQT-R35") << QStringLiteral("a") << false;
    }

    void hardwareOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reported);
        QFETCH(bool, automaticProbes);
        SimOptions options;
        QString error;
        QVERIFY2(SimOptions::fromArguments(arguments, &options, &error), qPrintable(error));
        const SimR35Identity& identity = options.analyzers.first();
        SimR35Analyzer analyzer(identity, nullptr, nullptr);
        Vtl15::Vtl15CtsR35AnalyzerInfo info;
        QCOMPARE(info.setAnswer(analyzer.handle(1, info.request()).frame), Vtl15::Status_Ok);
        QCOMPARE(info.record().hardwareVersion(), reported);
        const Features* features =
            Vtl15::Vtl15CcgMainModuleUtilities::analyzerSpecs(identity.model);
        QVERIFY(features);
        // The board text the program's transports make of the answer.
        QCOMPARE(features->autoProbeHardwareVersions().contains(QStringLiteral("HW") + reported),
                 automaticProbes);
    }

    void cardHasTheModelsLayout_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("points");
        QTest::newRow("R35") << QStringLiteral("OQT-R35") << QStringLiteral("OQTR35.LOG") << 4;
        QTest::newRow("R35B") << QStringLiteral("OQT-R35B") << QStringLiteral("OQTR35.LOG") << 4;
        QTest::newRow("R35M") << QStringLiteral("OQT-R35M") << QStringLiteral("OQTR35.LOG") << 4;
        QTest::newRow("R18") << QStringLiteral("OQT-R18") << QStringLiteral("OQTR18.LOG") << 1;
        QTest::newRow("R18P") << QStringLiteral("OQT-R18P") << QStringLiteral("OQTR18.LOG") << 1;
        QTest::newRow("R43") << QStringLiteral("OQT-R43") << QStringLiteral("OQTR43.LOG") << 4;
        QTest::newRow("R64") << QStringLiteral("OQT-R64") << QStringLiteral("OQTR64.LOG") << 4;
        QTest::newRow("R69") << QStringLiteral("OQT-R69") << QStringLiteral("OQTR69.LOG") << 4;
        QTest::newRow("R69P") << QStringLiteral("OQT-R69P") << QStringLiteral("OQTR69.LOG") << 4;
        QTest::newRow("R82") << QStringLiteral("OQT-R82") << QStringLiteral("OQTR82.LOG") << 4;
    }

    // The card written for the model (as the simulator writes it at start) holds the names its
    // layout in the program gives it, and none of another model's.
    void cardHasTheModelsLayout()
    {
        QFETCH(QString, model);
        QFETCH(QString, log);
        QFETCH(int, points);
        const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        QTemporaryDir card;
        SimR35Identity identity;
        identity.model = model;
        // As the simulator writes the card of its first analyzer at start.
        QVERIFY(
            SimCard::generate(card.path(), identity, 1, {}, key, SimCard::programLayout(model)));

        QStringList expected = {log, QStringLiteral("ID.OQT")};
        for (int point = 1; point <= points; ++point) {
            const QString folder = QStringLiteral("POINT%1/").arg(point);
            expected << folder + QStringLiteral("POINT%1.PQC").arg(point)
                     << folder + QStringLiteral("NORM.CFG");
        }
        const QString data = SimCard::simulatorDataFolder(model);
        const QStringList root = expected;
        if (!data.isEmpty()) {
            for (const QString& file : root)
                expected << data + QLatin1Char('/') + file;
        }
        expected.sort();
        QCOMPARE(filesOf(card.path()), expected);
        const Vtl15::Vtl15ImgDirTreeLayout* layout =
            Vtl15::Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
        QVERIFY(layout);
        QCOMPARE(layout->logFileName(), log);
        QCOMPARE(layout->measurementPoints().size(), points);
    }

    // A Linux-based meter's recording lies where the program lists the meter's recordings: in
    // the recording's folder below the layout's folder prefix, not at the card's root.
    void meterRecordingLiesBelowTheLayoutsPrefix_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("OQT-R57") << QStringLiteral("OQT-R57");
        QTest::newRow("HQZ-R57") << QStringLiteral("HQZ-R57");
    }
    void meterRecordingLiesBelowTheLayoutsPrefix()
    {
        QFETCH(QString, model);
        QTemporaryDir card;
        SimR35Identity identity;
        identity.model = model;
        QVERIFY(SimRecordingCard::writeDays(card.path(), identity,
                                            QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"),
                                            QDate(2026, 1, 1), 1));
        const Vtl15::Vtl15ImgDirTreeLayout* layout =
            Vtl15::Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
        QVERIFY(layout);
        QVERIFY(!layout->pointFolderPrefix().isEmpty());
        const Vtl15::Vtl15CmgMeasurementPointNumber recording = Vtl15::recordingPoint(1);
        const QDir folder(
            QDir(card.path())
                .filePath(layout->pointFolderPrefix() + layout->pointFolder(recording)));
        QVERIFY2(folder.exists(layout->pointDataFileName(recording)), qPrintable(folder.path()));
        // With every further file the download requires.
        for (const QString& name : layout->pointFileNames(recording))
            QVERIFY2(folder.exists(name), qPrintable(name));
        QVERIFY(folder.exists(QStringLiteral("20260101")));
        QVERIFY(!QDir(card.path()).exists(layout->pointFolder(recording)));
    }

    // Every point file of the card the simulator writes at start, and point 1 of its recorded
    // day, reads with the configuration file of the model's card session: a frame on the R35's
    // and R64's cards, the second point layout on the R43 line's (whose session refuses a frame),
    // the OQT-R69P simulator's included. What a simulated model hands over its link (its data
    // folder) keeps the frames, and the recorded point the mode of its norm.
    void pointFilesReadAsTheModelsCardSessionReadsThem_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("secondLayout");
        // The norm the recorded point is evaluated against (the card's default when empty).
        QTest::addColumn<QString>("norm");
        // The mains system the recorded point is connected to, and the one the card's point
        // file holds.
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("cardMains");
        // The norm mode of the recorded point of the data folder.
        QTest::addColumn<int>("dataMode");
        const int wyeN = SimRecordingCard::kDefaultMains;
        const int en50160 = int(Vtl15::RegistrationStandardMode::EN50160);
        const QString micro = QStringLiteral("microinstallations_50kW.xml");
        QTest::newRow("R35") << QStringLiteral("OQT-R35") << false << QString() << wyeN << wyeN
                             << en50160;
        QTest::newRow("R64") << QStringLiteral("OQT-R64") << false << QString() << wyeN << wyeN
                             << en50160;
        QTest::newRow("R43") << QStringLiteral("OQT-R43") << true << QString() << wyeN << wyeN
                             << en50160;
        QTest::newRow("R69") << QStringLiteral("OQT-R69") << true << QString() << wyeN << wyeN
                             << en50160;
        QTest::newRow("R69P") << QStringLiteral("OQT-R69P") << true << QString() << wyeN << wyeN
                              << en50160;
        QTest::newRow("R82") << QStringLiteral("OQT-R82") << true << QString() << wyeN << wyeN
                             << en50160;
        // A norm mode the second layout has no code for: recorded without the norm on the card.
        QTest::newRow("R43, micro-installation norm")
            << QStringLiteral("OQT-R43") << true << micro << wyeN << wyeN << en50160;
        // Nor has it a code for an inverter's mains system: the card holds the wye with N.
        QTest::newRow("R69P, inverter, micro-installation norm")
            << QStringLiteral("OQT-R69P") << true << micro << 16 << wyeN
            << int(Vtl15::RegistrationStandardMode::Microinstallations_10s);
    }
    void pointFilesReadAsTheModelsCardSessionReadsThem()
    {
        QFETCH(QString, model);
        QFETCH(bool, secondLayout);
        QFETCH(QString, norm);
        QFETCH(int, mains);
        QFETCH(int, cardMains);
        QFETCH(int, dataMode);
        const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        SimR35Identity identity;
        identity.model = model;
        const Vtl15::Vtl15ImgDirTreeLayout* layout = SimCard::programLayout(model);
        QVERIFY(layout);
        Vtl15::Vtl15CefR35ConfigurationFile frameFile;
        Vtl15::Vtl15CefR43ConfigurationFile secondLayoutFile;
        Vtl15::Vtl15CefR35ConfigurationFile& reader = secondLayout ? secondLayoutFile : frameFile;
        for (const bool recorded : {false, true}) {
            QTemporaryDir card;
            QVERIFY(SimCard::generate(card.path(), identity, 1, {}, key, layout));
            if (recorded)
                QVERIFY(SimRecordingCard::writeDays(card.path(), identity, key, QDate(2026, 1, 1),
                                                    1, mains, norm));
            for (const Vtl15::Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
                Vtl15::Vtl15CmsR35MeasurementPoint record;
                QCOMPARE(reader.readConfigurationFile(record, point, card.path(), *layout),
                         Vtl15::Status_Ok);
                QCOMPARE(record.pointNumber().number(), point.number());
                if (recorded && point.number() == 1)
                    QCOMPARE(int(record.pointConfiguration().mainsType()), cardMains);
            }
            const QString data = SimCard::simulatorDataFolder(model);
            if (data.isEmpty())
                continue;
            // As the simulator writes its data folder's recording.
            const QString dataFolder = QDir(card.path()).filePath(data);
            if (recorded)
                QVERIFY(SimRecordingCard::writeDays(dataFolder, identity, key, QDate(2026, 1, 1), 1,
                                                    mains, norm, true));
            for (const Vtl15::Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
                Vtl15::Vtl15CmsR35MeasurementPoint record;
                QCOMPARE(frameFile.readConfigurationFile(record, point, dataFolder, *layout),
                         Vtl15::Status_Ok);
                QCOMPARE(record.pointNumber().number(), point.number());
                if (recorded && point.number() == 1) {
                    QCOMPARE(int(record.pointConfiguration().mainsType()), mains);
                    QCOMPARE(int(record.pointConfiguration().configurationFlags().en50160()),
                             dataMode);
                }
            }
        }
    }

    void simulatedModelHandsOverItsData_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("R69P") << QStringLiteral("OQT-R69P");
        QTest::newRow("R18P") << QStringLiteral("OQT-R18P");
    }

    // "Read data" for a simulated analyzer changes into the module's folder, lists it, and opens
    // the listed paths joined (each without its leading "/") as a dump, relative to the card:
    // the folder is there and what the listing names is a card image with its identification
    // file.
    void simulatedModelHandsOverItsData()
    {
        QFETCH(QString, model);
        QTemporaryDir card;
        SimulatedR35Processor processor(SimulatedR35Processor::identity(model, QString()));
        QVERIFY(SimCard::generate(card.path(), processor.analyzer.identity(), 1, {},
                                  QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"),
                                  SimCard::programLayout(model)));
        processor.analyzer.setCardFolder(card.path());
        Vtl15::Vtl15CcfR35 files(&processor);

        Vtl15::Vtl15CmotDirectoryChange change(model);
        QCOMPARE(files.directoryChange(change), Vtl15::Status_Ok);
        Vtl15::Vtl15CmotDirectoryList list;
        QCOMPARE(files.directoryList(list), Vtl15::Status_Ok);
        QString joined;
        for (const Vtl15::Vtl15CmgFileInfo& entry : list.entries())
            joined += entry.path().mid(1);
        QCOMPARE(joined.trimmed(), SimCard::simulatorDataFolder(model));
        const Vtl15::Vtl15CeimRawArchive dump(QDir(card.path()).filePath(joined.trimmed()));
        QVERIFY(dump.entryNames().contains(QStringLiteral("ID.OQT")));

        // A later session starts at the root again, so the same steps work once more.
        Vtl15::Vtl15CtsR35ConnectionEnd logout;
        QCOMPARE(processor.process(&logout), Vtl15::Status_Ok);
        Vtl15::Vtl15CtsR35ConnectionBegin login;
        login.setRecord(Vtl15::Vtl15CmsR35Pin(SimulatedR35Processor::kPin));
        QCOMPARE(processor.process(&login), Vtl15::Status_Ok);
        Vtl15::Vtl15CmotDirectoryChange again(model);
        QCOMPARE(files.directoryChange(again), Vtl15::Status_Ok);
    }
};

VTL_TEST_MAIN_CORE(TstSimModels)
#include "tst_simmodels.moc"
