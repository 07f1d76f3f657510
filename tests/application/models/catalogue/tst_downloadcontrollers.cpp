// The model parts of the download controllers: supported operations, day folders, the recording
// files a day folder holds, the routing of the operations to the model's entries, and the card
// layout each finds through its installed module.
// ctest-links: vtl_testfakes

#include "FakeOperation.h"
#include "VtlTest.h"

#include "ModelModules.h"
#include "Vtl15CcdR18.h"
#include "Vtl15CcdR26.h"
#include "Vtl15CcdR43.h"
#include "Vtl15CcdR64.h"
#include "Vtl15CcdR69.h"
#include "Vtl15CcdR82.h"

#include "Vtl15CmdDownloadScreenConfig.h"
#include "Vtl15CmoiLogImport.h"
#include "Vtl15CmoiLogRecover.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtTest/QSignalSpy>

#include <memory>

using namespace Vtl15;

namespace {

// The R35 controller whose entries only note that they ran; each answers its own status.
class RoutedController final : public Vtl15CcdR35
{
public:
    Status processPointSize(const Vtl15CmoiPointSize&) override { return ran("size", -101); }
    Status processPointDownload(const Vtl15CmoiPointDownload& operation) override
    {
        points = operation.config().points().size();
        return ran("download", -102);
    }
    Status processPointRemove(const Vtl15CmoiPointRemove&) override { return ran("remove", -103); }
    Status processLogImport(const Vtl15CmoiLogImport&) override { return ran("log", -104); }
    Status processLogRecover(const Vtl15CmoiLogRecover&) override { return ran("recover", -105); }
    Status processScreenDownload(const Vtl15CmoiScreenDownload&) override
    {
        return ran("screens", -106);
    }

    QStringList entries;
    int points = -1;

private:
    Status ran(const char* entry, int status)
    {
        entries << QLatin1String(entry);
        return Status(status);
    }
};

std::unique_ptr<Vtl15Imo> operationOf(Vtl15Imo::Operation type)
{
    Vtl15CmdDownloadConfig download;
    download.setPoint(Vtl15CmgMeasurementPointNumber::fromNumber(2), false);
    switch (type) {
    case Vtl15Imo::Operation_PointSize: return std::make_unique<Vtl15CmoiPointSize>();
    case Vtl15Imo::Operation_PointDownload:
        return std::make_unique<Vtl15CmoiPointDownload>(download);
    case Vtl15Imo::Operation_PointRemove:
        return std::make_unique<Vtl15CmoiPointRemove>(Vtl15CmdRemoveConfig());
    case Vtl15Imo::Operation_LogImport: return std::make_unique<Vtl15CmoiLogImport>();
    case Vtl15Imo::Operation_LogRecover: return std::make_unique<Vtl15CmoiLogRecover>();
    default: return std::make_unique<Vtl15CmoiScreenDownload>(Vtl15CmdDownloadScreenConfig());
    }
}

std::unique_ptr<Vtl15CcdR35> controllerOf(const QString& model)
{
    if (model == "R18")
        return std::make_unique<Vtl15CcdR18>();
    if (model == "R26")
        return std::make_unique<Vtl15CcdR26>();
    if (model == "R43")
        return std::make_unique<Vtl15CcdR43>();
    if (model == "R64")
        return std::make_unique<Vtl15CcdR64>();
    if (model == "R69")
        return std::make_unique<Vtl15CcdR69>();
    if (model == "R82")
        return std::make_unique<Vtl15CcdR82>();
    return std::make_unique<Vtl15CcdR35>();
}

} // namespace

class TstDownloadControllers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordingFiles_data();
    void recordingFiles();
    void dateFolders();
    void operations();
    void routing_data();
    void routing();
    void layouts_data();
    void layouts();
};

void TstDownloadControllers::initTestCase()
{
    installProgramModels(false);
}

void TstDownloadControllers::recordingFiles_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("matches");
    // Every kind of recorded file the import reads is downloaded and removed.
    for (const char* model : {"R35", "R18", "R64", "R43", "R69", "R82"}) {
        for (const char* extension : {"PQA", "VOV", "PQR", "PQS", "RUV"})
            QTest::addRow("%s %s", model, extension)
                << model << "20240131" << QStringLiteral("24013107.%1").arg(extension) << true;
        QTest::addRow("%s one digit too few", model) << model << "20240131"
                                                     << "2401310.PQA" << false;
        QTest::addRow("%s other day", model) << model << "20240131"
                                             << "24013007.PQA" << false;
        QTest::addRow("%s PQE", model) << model << "20240131"
                                       << "24013107.PQE" << false;
        QTest::addRow("%s lower case", model) << model << "20240131"
                                              << "24013107.pqa" << false;
    }
    QTest::newRow("R35 PQT") << "R35"
                             << "20240131"
                             << "24013107.PQT" << false;
    QTest::newRow("R43 PQT") << "R43"
                             << "20240131"
                             << "24013107.PQT" << true;
    QTest::newRow("R82 PQT") << "R82"
                             << "20240131"
                             << "24013107.PQT" << true;
    QTest::newRow("R26 PQA") << "R26"
                             << "20240131"
                             << "20240131.PQA" << true;
    QTest::newRow("R26 VOV") << "R26"
                             << "20240131"
                             << "20240131.VOV" << true;
    QTest::newRow("R26 RUV") << "R26"
                             << "20240131"
                             << "20240131.RUV" << true;
    QTest::newRow("R26 PQR") << "R26"
                             << "20240131"
                             << "20240131.PQR" << false;
    QTest::newRow("R26 ten digits") << "R26"
                                    << "20240131"
                                    << "2024013107.PQA" << false;
    QTest::newRow("R35 not a date folder") << "R35"
                                           << "LOGS"
                                           << "07.PQA" << false;
}

void TstDownloadControllers::recordingFiles()
{
    QFETCH(QString, model);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, matches);
    const std::unique_ptr<Vtl15CcdR35> controller = controllerOf(model);
    QCOMPARE(controller->isRecordingFileName(folder, file), matches);
    // Asked as the card's folder-size count and the other subsystems ask: a path below the root
    // of a point. A file straight in the root is in no day folder.
    const Vtl15IcdUsage& usage = *controller;
    const QString root = QStringLiteral("/media/card/POINT1");
    QCOMPARE(usage.isRecordingFile(root, root + '/' + folder + '/' + file), matches);
    QCOMPARE(usage.isRecordingFile(root + '/' + folder, root + '/' + folder + '/' + file), false);
}

void TstDownloadControllers::dateFolders()
{
    const Vtl15CcdR35 r35;
    QCOMPARE(r35.dateFolderFormat(), QStringLiteral("yyyyMMdd"));
    QVERIFY(r35.isDateFolderName(QStringLiteral("20240229")));
    QVERIFY(!r35.isDateFolderName(QStringLiteral("20230229")));
    QVERIFY(!r35.isDateFolderName(QStringLiteral("POINT1")));
    const Vtl15IcdUsage& usage = r35;
    const QString root = QStringLiteral("/media/card/POINT1");
    QVERIFY(usage.isDateFolder(root, root + QStringLiteral("/20240229")));
    QVERIFY(usage.isDateFolder(root, root + QStringLiteral("/20240229/")));
    QVERIFY(!usage.isDateFolder(root, root + QStringLiteral("/20230229")));
    QVERIFY(!usage.isDateFolder(root, root));
    QVERIFY(!usage.isDateFolder(root, root + QStringLiteral("/20240229/20240301")));
}

void TstDownloadControllers::operations()
{
    Vtl15CcdR18 r18;
    const Vtl15CcdR35 r35;
    QCOMPARE(r18.supportedOperations(), r35.supportedOperations());
    QCOMPARE(r35.supportedOperations().size(), 5);
    Vtl15CcdR26 r26;
    QVERIFY(!r26.supportedOperations().contains(Vtl15Imo::Operation_ScreenDownload));
    Vtl15CmoiScreenDownload screen{Vtl15CmdDownloadScreenConfig()};
    QCOMPARE(r26.process(screen), Status_NotSet);
    Vtl15CmotDiskSize other(false);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unsupported operation:"));
    QCOMPARE(r26.process(other), Status_ArgumentInvalid);
}

// Each operation reaches its model entry, with progress 0 before and 100 after; one that is not
// of the class its type names reaches none.
void TstDownloadControllers::routing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("status");
    QTest::newRow("point size") << int(Vtl15Imo::Operation_PointSize) << "size" << -101;
    QTest::newRow("point download") << int(Vtl15Imo::Operation_PointDownload) << "download" << -102;
    QTest::newRow("point remove") << int(Vtl15Imo::Operation_PointRemove) << "remove" << -103;
    QTest::newRow("log import") << int(Vtl15Imo::Operation_LogImport) << "log" << -104;
    QTest::newRow("log recover") << int(Vtl15Imo::Operation_LogRecover) << "recover" << -105;
    QTest::newRow("screen download")
        << int(Vtl15Imo::Operation_ScreenDownload) << "screens" << -106;
}

void TstDownloadControllers::routing()
{
    QFETCH(int, type);
    QFETCH(QString, entry);
    QFETCH(int, status);
    const auto kind = Vtl15Imo::Operation(type);
    RoutedController controller;
    QSignalSpy progress(&controller, &Vtl15Icd::signalOperationProgress);

    const std::unique_ptr<Vtl15Imo> operation = operationOf(kind);
    QCOMPARE(int(controller.process(*operation)), status);
    QCOMPARE(controller.entries, QStringList{entry});
    if (kind == Vtl15Imo::Operation_PointDownload)
        QCOMPARE(controller.points, 1);
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.at(0).at(1).toFloat(), 0.0f);
    QCOMPARE(progress.at(1).at(1).toFloat(), 100.0f);

    controller.entries.clear();
    progress.clear();
    VtlTest::FakeOperation impostor(kind);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to cast to type"));
    QCOMPARE(controller.process(impostor), Status_ArgumentInvalid);
    QVERIFY(controller.entries.isEmpty());
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.at(1).at(1).toFloat(), 100.0f);
}

void TstDownloadControllers::layouts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("log");
    QTest::newRow("R35") << "R35"
                         << "OQTR35.LOG";
    QTest::newRow("R18") << "R18"
                         << "OQTR18.LOG";
    QTest::newRow("R26") << "R26"
                         << "OQTR26.LOG";
    QTest::newRow("R43") << "R43"
                         << "OQTR43.LOG";
    QTest::newRow("R69") << "R69"
                         << "OQTR69.LOG";
}

void TstDownloadControllers::layouts()
{
    QFETCH(QString, model);
    QFETCH(QString, log);
    const Vtl15ImgDirTreeLayout* layout = controllerOf(model)->dirTreeSpecs();
    QVERIFY(layout != nullptr);
    QCOMPARE(layout->logFileName(), log);
}

QTEST_GUILESS_MAIN(TstDownloadControllers)
#include "tst_downloadcontrollers.moc"
