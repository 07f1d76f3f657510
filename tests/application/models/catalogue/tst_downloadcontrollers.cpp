// The model parts of the download controllers: supported operations, day folders, the recording
// files a day folder holds, and the card layout each finds through its installed module.

#include "VtlTest.h"

#include "ModelModules.h"
#include "Vtl15CcdR18.h"
#include "Vtl15CcdR26.h"
#include "Vtl15CcdR43.h"
#include "Vtl15CcdR64.h"
#include "Vtl15CcdR69.h"
#include "Vtl15CcdR82.h"

#include "Vtl15CmdDownloadScreenConfig.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <memory>

using namespace Vtl15;

namespace {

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
    QCOMPARE(controllerOf(model)->isRecordingFile(folder, file), matches);
}

void TstDownloadControllers::dateFolders()
{
    const Vtl15CcdR35 r35;
    QCOMPARE(r35.dateFolderFormat(), QStringLiteral("yyyyMMdd"));
    QVERIFY(r35.isDateFolder(QStringLiteral("20240229")));
    QVERIFY(!r35.isDateFolder(QStringLiteral("20230229")));
    QVERIFY(!r35.isDateFolder(QStringLiteral("POINT1")));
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
