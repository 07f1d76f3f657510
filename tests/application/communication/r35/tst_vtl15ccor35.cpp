// ctest-links: vtl_simulator
// The R35 other-operations handler against the simulator's analyzer, frame in and frame out:
// the GSM status lands in the edited settings document.
#include "FakeSessionDocuments.h"
#include "SimulatedR35Processor.h"
#include "Vtl15CcoR35.h"
#include "Vtl15CmotGsmStatusRead.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15IasSettingsDocuments.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CcoR35 : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, also when a check failed and returned
    // early. The installed documents are locals of the test, so the global pointer must not
    // outlive them, and the "no documents" row relies on finding nothing installed.
    void cleanup() { Vtl15IasSettingsDocuments::setInstalled(nullptr); }

    // Operator, level and state as the analyzer reports them, in document 0 only.
    void gsmStatusIntoEditedDocument()
    {
        FakeSessionDocuments documents;
        Vtl15IasSettingsDocuments::setInstalled(&documents);
        // Declared before the handler that holds its address, so it is destroyed after it.
        SimulatedR35Processor processor;
        Vtl15CcoR35 handler(nullptr, &processor);
        QVERIFY(handler.supportedOperations().contains(Vtl15Imo::Operation_GsmStatusRead));
        Vtl15CmotGsmStatusRead read;
        QCOMPARE(handler.process(read), Status_Ok);
        const GsmStatus& status = documents.documents[0].gsmStatus();
        QCOMPARE(QString::fromStdString(status.networkOperator()), QStringLiteral("SIMNET"));
        QCOMPARE(status.level(), 3);
        QVERIFY(status.state() != 0);
        QVERIFY(documents.documents[1].gsmStatus().networkOperator().empty());
    }

    void gsmStatusFailures_data()
    {
        QTest::addColumn<bool>("withDocuments");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("status");
        QTest::newRow("no documents") << false << false << int(Status_NoResources);
        QTest::newRow("analyzer refuses") << true << true << int(Status_OperationError);
    }

    // A refusal or nowhere to keep the status leaves the documents as they were.
    void gsmStatusFailures()
    {
        // The expected status serves twice: as the result of the call and as the text at the end
        // of the warning.
        QFETCH(bool, withDocuments);
        QFETCH(bool, refused);
        QFETCH(int, status);
        // Exists in both rows, installed or not, so the last check can look at document 0 either
        // way.
        FakeSessionDocuments documents;
        if (withDocuments)
            Vtl15IasSettingsDocuments::setInstalled(&documents);
        SimulatedR35Processor processor;
        // The hook overwrites the telegram's error code, which makes the simulated analyzer appear
        // to refuse the request.
        if (refused)
            processor.spoil = [](Vtl15ItgR35& telegram) {
                telegram.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_OperationError);
            };
        Vtl15CcoR35 handler(nullptr, &processor);
        Vtl15CmotGsmStatusRead read;
        // A plain string must equal the whole message, including the two spaces before the status
        // text.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("unable to read gsm status.  %1")
                                            .arg(statusToString(Status(status)))));
        QCOMPARE(int(handler.process(read)), status);
        QVERIFY(documents.documents[0].gsmStatus().networkOperator().empty());
    }

    void gsmStatusWrongClass()
    {
        SimulatedR35Processor processor;
        Vtl15CcoR35 handler(nullptr, &processor);
        Vtl15CmotSMSAlarmRead other;
        QTest::ignoreMessage(QtWarningMsg, "invalid argument type");
        // Called directly instead of through process, so the argument check of this method itself
        // is what answers.
        QCOMPARE(handler.processGsmStatusRead(other), Status_ArgumentInvalid);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CcoR35)
#include "tst_vtl15ccor35.moc"
