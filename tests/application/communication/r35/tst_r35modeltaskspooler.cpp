/*
 * Checks, model by model, that a task spooler accepts the right operations, hands the right
 * telegrams to its processor and holds the right settings session. The data-driven tests name a
 * model in a row, and one helper turns that name into the spooler under test. Where an operation
 * is really run, a scripted processor takes the place of the exchange and keeps what it was handed
 * in its sent list, so a refusal shows as a status together with an empty list. The session tests
 * run no operation: they take the spooler's settings controller, cast it to the R35 session and
 * question that.
 */
#include "FakeSettingsDocuments.h"
#include "ScriptedR35Processor.h"
#include "Vtl15CasHQZR57.h"
#include "Vtl15CasR43.h"
#include "Vtl15CasR57.h"
#include "Vtl15CctHQZR57TaskSpooler.h"
#include "Vtl15CctR35TaskSpooler.h"
#include "Vtl15CctR43TaskSpooler.h"
#include "Vtl15CctR57TaskSpooler.h"
#include "Vtl15CctR64TaskSpooler.h"
#include "Vtl15CctR64TaskSpoolerBatch.h"
#include "Vtl15CctR69TaskSpooler.h"
#include "Vtl15CctR82TaskSpooler.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "Vtl15CtsR64WiFiConfigurationRead.h"
#include "Vtl15IcfUsage.h"
#include "Vtl15IclUsage.h"
#include "Vtl15IcsUsage.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

namespace {

// The caller owns the spooler, while the processor is only lent to it. The tests therefore declare
// the processor before the spooler, so that it is destroyed after it.
std::unique_ptr<Vtl15IctTaskSpooler> spoolerOf(const QString& model,
                                               Vtl15IetR35Processor* processor)
{
    // The names are compared whole, so "HQZ-R57" can never fall into the "R57" branch and the
    // order of the branches does not matter.
    if (model == QLatin1String("HQZ-R57"))
        return std::make_unique<Vtl15CctHQZR57TaskSpooler>(nullptr, processor);
    if (model == QLatin1String("R57"))
        return std::make_unique<Vtl15CctR57TaskSpooler>(nullptr, processor);
    if (model == QLatin1String("R43"))
        return std::make_unique<Vtl15CctR43TaskSpooler>(nullptr, processor);
    if (model == QLatin1String("R64"))
        return std::make_unique<Vtl15CctR64TaskSpooler>(nullptr, processor);
    if (model == QLatin1String("R69"))
        return std::make_unique<Vtl15CctR69TaskSpooler>(nullptr, processor);
    if (model == QLatin1String("R82"))
        return std::make_unique<Vtl15CctR82TaskSpooler>(nullptr, processor);
    // A name that matches no branch also ends here. A mistyped model in a data row would thus
    // quietly test the R35 spooler, so a new model needs its own branch above as well as its rows.
    return std::make_unique<Vtl15CctR35TaskSpooler>(nullptr, processor);
}

} // namespace

// Which model's spooler serves what: the Wi-Fi module only on the R64, R69 and R82,
// interharmonics on every model but the R57 and HQZ-R57, whose spoolers refuse them after trying
// every handler; everything else the R35 set.
class TstR35ModelTaskSpooler : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before routing() and then runs routing() once for each row; the column
    // names must match the QFETCH names there.
    void routing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("interharmonics");
        QTest::addColumn<bool>("wiFi");
        QTest::newRow("R35") << "R35" << true << false;
        QTest::newRow("R43") << "R43" << true << false;
        QTest::newRow("R57") << "R57" << false << false;
        QTest::newRow("HQZ-R57") << "HQZ-R57" << false << false;
        QTest::newRow("R64") << "R64" << true << true;
        QTest::newRow("R69") << "R69" << true << true;
        QTest::newRow("R82") << "R82" << true << true;
    }

    void routing()
    {
        QFETCH(QString, model);
        QFETCH(bool, interharmonics);
        QFETCH(bool, wiFi);
        // No processor is needed, because the test only asks for the supported set and the
        // controllers and runs no operation.
        const auto spooler = spoolerOf(model, nullptr);
        const QSet<Vtl15Imo::Operation> served = spooler->supportedOperations();
        QCOMPARE(served.contains(Vtl15Imo::Operation_Interharmonics), interharmonics);
        QCOMPARE(served.contains(Vtl15Imo::Operation_WiFiConfigRead), wiFi);
        QCOMPARE(served.contains(Vtl15Imo::Operation_WiFiConfigWrite), wiFi);
        // The rest of the R35 set stays.
        QSet<Vtl15Imo::Operation> rest = Vtl15CctR35TaskSpooler(nullptr).supportedOperations();
        // Interharmonics were compared with the row above. Left in, they would fail the R57 and
        // HQZ-R57 rows in the subset check below.
        rest.remove(Vtl15Imo::Operation_Interharmonics);
        // This asks whether rest is a subset of served, so operations a model has beyond the R35
        // set, such as Wi-Fi on the R64, do not fail it.
        QVERIFY(served.contains(rest));
        QVERIFY(spooler->liveController());
        QVERIFY(spooler->settingsController());
        QVERIFY(spooler->filesController());
    }

    void wiFiReachesTheAnalyzer_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("status");
        // The status travels as an int, which QtTest can store in a column and print on a mismatch
        // without knowing the enum.
        QTest::newRow("R35") << "R35" << int(Status_OperationInvalid);
        QTest::newRow("R43") << "R43" << int(Status_OperationInvalid);
        QTest::newRow("R57") << "R57" << int(Status_OperationInvalid);
        QTest::newRow("HQZ-R57") << "HQZ-R57" << int(Status_OperationInvalid);
        QTest::newRow("R64") << "R64" << int(Status_Ok);
        QTest::newRow("R69") << "R69" << int(Status_Ok);
        QTest::newRow("R82") << "R82" << int(Status_Ok);
    }

    void wiFiReachesTheAnalyzer()
    {
        QFETCH(QString, model);
        QFETCH(int, status);
        ScriptedR35Processor processor;
        const auto spooler = spoolerOf(model, &processor);
        Vtl15CmotWiFiConfigRead read;
        // An expected message that never comes fails the test, so it is announced only for the
        // refusing rows, and before process() writes it.
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, "operation not supported: 48");
        // The outcome is checked twice: as the return value and as the status left in the
        // operation, which is what a holder of the operation reads later.
        QCOMPARE(int(spooler->process(read)), status);
        QCOMPARE(int(read.status()), status);
        // An R64 row expects exactly one telegram; an R35 row expects none, so the refusal has to
        // come before the exchange.
        QCOMPARE(processor.sent.size(), std::size_t(status == Status_Ok ? 1 : 0));
        // The guard also protects front(), which must not be called on the empty list of a refused
        // row.
        if (status == Status_Ok)
            QVERIFY(dynamic_cast<const Vtl15CtsR64WiFiConfigurationRead*>(
                processor.sent.front().get()));
    }

    void singlePointModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("R57") << "R57";
        QTest::newRow("HQZ-R57") << "HQZ-R57";
    }

    // Interharmonics are refused after every handler was tried; a format succeeds without a
    // telegram, since these models keep no card to format.
    void singlePointModels()
    {
        QFETCH(QString, model);
        ScriptedR35Processor processor;
        // With this status set, a telegram that did go out would come back as an error, so the
        // format below can end with Status_Ok only by skipping the exchange.
        processor.status = Status_OperationError;
        const auto spooler = spoolerOf(model, &processor);
        Vtl15CmotInterharmonics interharmonics(Wire_L1);
        QTest::ignoreMessage(QtWarningMsg, "operation not supported: 9");
        QCOMPARE(spooler->process(interharmonics), Status_OperationInvalid);
        QCOMPARE(interharmonics.status(), Status_OperationInvalid);
        Vtl15CmotDiskFormat format(true);
        QCOMPARE(spooler->process(format), Status_Ok);
        // Both operations share this processor, so the empty list covers the refused
        // interharmonics and the format together.
        QVERIFY(processor.sent.empty());
    }

    void sessionOfTheModel_data()
    {
        // The converter is not always named like the model: the R64 row expects the R35's, the R69
        // and R82 rows the R43's.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("converter");
        QTest::addColumn<int>("points");
        QTest::newRow("R35") << "R35"
                             << "R35" << 4;
        QTest::newRow("R43") << "R43"
                             << "R43" << 4;
        QTest::newRow("R57") << "R57"
                             << "R57" << 1;
        QTest::newRow("HQZ-R57") << "HQZ-R57"
                                 << "HQZ-R57" << 1;
        QTest::newRow("R64") << "R64"
                             << "R35" << 4;
        QTest::newRow("R69") << "R69"
                             << "R43" << 4;
        QTest::newRow("R82") << "R82"
                             << "R43" << 4;
    }

    // Each model's session converts the settings image with its own line's converter and reads
    // the model's points.
    void sessionOfTheModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, converter);
        QFETCH(int, points);
        FakeSettingsDocuments documents;
        // The installed documents are a process-wide setting, so they are put in place before the
        // spooler is built and withdrawn again at the end of the test.
        Vtl15IasSettingsDocuments::setInstalled(&documents);
        ScriptedR35Processor processor;
        const auto spooler = spoolerOf(model, &processor);
        auto* session = dynamic_cast<Vtl15CcsR35*>(spooler->settingsController());
        QVERIFY(session);
        Vtl15IasR35Base* adapter = session->settingsConverter();
        QVERIFY(adapter);
        // The most derived converter class decides; the R43's derives from the R57's.
        QString found = QStringLiteral("R35");
        // A cast to a base class succeeds too: with the R57 cast tried before the R43 one, the R69
        // row would find "R57" instead of "R43". An adapter that none of the casts match keeps
        // "R35".
        if (dynamic_cast<Vtl15CasHQZR57*>(adapter))
            found = QStringLiteral("HQZ-R57");
        else if (dynamic_cast<Vtl15CasR43*>(adapter))
            found = QStringLiteral("R43");
        else if (dynamic_cast<Vtl15CasR57*>(adapter))
            found = QStringLiteral("R57");
        QCOMPARE(found, converter);
        QCOMPARE(session->measurementPoints().size(), points);
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
    }

    // The R64's links, plain and batch, keep the R64's session: its point telegrams change
    // layout at the R64's firmware versions, whatever name the link gives.
    void r64SpoolersChooseTheR64Layouts()
    {
        // The lists are compared as a whole, so a version added, dropped or moved in the session's
        // list fails the test.
        const QStringList r64 = {"0.00", "0.18", "1.17", "1.25", "1.34"};
        const std::unique_ptr<Vtl15IctTaskSpooler> spoolers[] = {
            std::make_unique<Vtl15CctR64TaskSpooler>(nullptr),
            std::make_unique<Vtl15CctR64TaskSpoolerBatch>(nullptr)};
        for (const auto& spooler : spoolers) {
            const auto* session = dynamic_cast<const Vtl15CcsR35*>(spooler->settingsController());
            QVERIFY(session);
            QCOMPARE(session->settingsFormatVersions(), r64);
        }
    }
};

VTL_TEST_MAIN_CORE(TstR35ModelTaskSpooler)
#include "tst_r35modeltaskspooler.moc"
