// The R18's live processor, live handler, other-operations handlers and task spoolers (also the
// spooler of the simulated R18P, and the card's): waveforms without the neutral voltage and only
// for a connected unit, no interharmonics anywhere, nothing among the family's other operations
// (the card's mass-storage exit included), and each operation with the first handler that lists
// it.
#include "ScriptedR35Processor.h"
#include "Vtl15CclR18.h"
#include "Vtl15CclR18OperationProcessor.h"
#include "Vtl15CcoR18.h"
#include "Vtl15CcoR18Card.h"
#include "Vtl15CcsR18Card.h"
#include "Vtl15CctR18TaskSpooler.h"
#include "Vtl15CctR18TaskSpoolerCard.h"
#include "Vtl15CctR18pTcpSocketLocalhost.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotMassStorageExit.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "Vtl15CmtcR18CapabilitiesSerialUsb.h"
#include "Vtl15CtmR35Waveforms.h"
#include "VtlTest.h"

using namespace Vtl15;

Q_DECLARE_METATYPE(QList<Vtl15::Wire>)

class TstR18Handlers : public QObject
{
    Q_OBJECT

private slots:
    void waveformChannels_data()
    {
        QTest::addColumn<int>("wires");
        QTest::addColumn<bool>("currents");
        QTest::addColumn<QList<Wire>>("voltages");
        QTest::addColumn<QList<Wire>>("currentChannels");
        QTest::newRow("L1 and N with currents")
            << int(Wire_L1 | Wire_N) << true << QList<Wire>{Wire_L1}
            << QList<Wire>{Wire_L1, Wire_N};
        QTest::newRow("three phases and N, voltages only")
            << int(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N) << false
            << QList<Wire>{Wire_L1, Wire_L2, Wire_L3} << QList<Wire>{};
        QTest::newRow("N alone with currents")
            << int(Wire_N) << true << QList<Wire>{} << QList<Wire>{Wire_N};
    }

    // One exchange asks for two periods of the wires' voltages except N's and, when asked, the
    // currents of every wire.
    void waveformChannels()
    {
        QFETCH(int, wires);
        QFETCH(bool, currents);
        QFETCH(QList<Wire>, voltages);
        QFETCH(QList<Wire>, currentChannels);
        ScriptedR35Processor exchange;
        Vtl15CclR18OperationProcessor processor(&exchange);
        processor.setConnectionCheck([] { return true; });
        Vtl15CmotWaveforms operation(Wires(wires), currents, 3);
        Vtl15CmlR35 data;
        QCOMPARE(processor.waveforms(operation, data), Status_Ok);
        QCOMPARE(int(exchange.sent.size()), 1);
        const auto* sent = dynamic_cast<const Vtl15CtmR35Waveforms*>(exchange.sent.front().get());
        QVERIFY(sent);
        QCOMPARE(int(sent->record().periods()), 2);
        QCOMPARE(sent->record().dataFormat(), Vtl15CmmR35Waveforms::DataFormat_Short);
        QCOMPARE(sent->record().channels(Vtl15CmmR35Waveforms::Quantity_Voltage), voltages);
        QCOMPARE(sent->record().channels(Vtl15CmmR35Waveforms::Quantity_Current), currentChannels);
    }

    // A resolution other than 1 or 3, or a failed exchange, empties the point data.
    void waveformFailures_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("exchangeStatus");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("warning");
        QTest::newRow("resolution 2") << 2 << int(Status_Ok) << int(Status_ArgumentInvalid)
                                      << "^invalid resolution argument: 2";
        // A failed exchange is the operation's caller's to tell: the handler writes no line.
        QTest::newRow("failed exchange")
            << 1 << int(Status_TimedOut) << int(Status_TimedOut) << QString();
    }

    void waveformFailures()
    {
        QFETCH(int, resolution);
        QFETCH(int, exchangeStatus);
        QFETCH(int, expected);
        QFETCH(QString, warning);
        ScriptedR35Processor exchange;
        exchange.status = Status(exchangeStatus);
        Vtl15CclR18OperationProcessor processor(&exchange);
        processor.setConnectionCheck([] { return true; });
        Vtl15CmlR35 data;
        Vtl15CmmR35Waveforms held;
        held.setPeriods(5);
        data.setWaveforms(held);
        Vtl15CmotWaveforms operation(Wire_L1, false, resolution);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(int(processor.waveforms(operation, data)), expected);
        QCOMPARE(data.waveforms(), Vtl15CmmR35Waveforms());
    }

    // Without a connected unit the waveforms themselves refuse: nothing is sent and the point
    // data stay as they were (the standard check asks the transfer units, where none is present).
    void waveformsNeedAConnectedUnit_data()
    {
        QTest::addColumn<bool>("standardCheck");
        QTest::newRow("check says no") << false;
        QTest::newRow("no present unit") << true;
    }

    void waveformsNeedAConnectedUnit()
    {
        QFETCH(bool, standardCheck);
        ScriptedR35Processor exchange;
        Vtl15CclR18OperationProcessor processor(&exchange);
        if (!standardCheck)
            processor.setConnectionCheck([] { return false; });
        Vtl15CmlR35 data;
        Vtl15CmmR35Waveforms held;
        held.setPeriods(5);
        data.setWaveforms(held);
        Vtl15CmotWaveforms operation(Wire_L1, true, 3);
        QCOMPARE(processor.waveforms(operation, data), Status_NotConnected);
        QVERIFY(exchange.sent.empty());
        QCOMPARE(data.waveforms(), held);
    }

    // Interharmonics are neither listed by the live handler nor sent by the processor.
    void noInterharmonics()
    {
        ScriptedR35Processor exchange;
        Vtl15CclR18 live(&exchange);
        QVERIFY(!live.supportedOperations().contains(Vtl15Imo::Operation_Interharmonics));
        QVERIFY(live.supportedOperations().contains(Vtl15Imo::Operation_Harmonics));
        QVERIFY(live.supportedOperations().contains(Vtl15Imo::Operation_AnalyzerStatus));
        Vtl15CmotInterharmonics operation(Wire_L1);
        Vtl15CmlR35 data;
        QCOMPARE(live.operationProcessor().interharmonics(operation, data), Status_NotSupported);
        QVERIFY(exchange.sent.empty());

        Vtl15CctR18TaskSpooler spooler(nullptr, &exchange);
        QVERIFY(!spooler.supportedOperations().contains(Vtl15Imo::Operation_Interharmonics));
        QVERIFY(!spooler.supportedOperations().contains(Vtl15Imo::Operation_KeyboardCodeWrite));
    }

    // The other-operations handler lists nothing and refuses whatever reaches it.
    void otherOperationsRefused()
    {
        Vtl15CcoR18 operations;
        QVERIFY(operations.supportedOperations().isEmpty());
        Vtl15CmotPhasor phasor(Wire_L1, false);
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^invalid operation: %1 ").arg(int(Vtl15Imo::Operation_Phasor))));
        QCOMPARE(operations.process(phasor), Status_ArgumentInvalid);
    }

    // The spooler's live handler is the R18 one; an operation no handler lists gives
    // Status_OperationInvalid.
    void spoolerRouting()
    {
        ScriptedR35Processor exchange;
        Vtl15CctR18TaskSpooler spooler(nullptr, &exchange);
        QVERIFY(dynamic_cast<Vtl15CclR18*>(spooler.liveController()));
        QVERIFY(dynamic_cast<Vtl15CcsR18*>(spooler.settingsController()));
        QCOMPARE(spooler.session().moduleName(), QString());
        Vtl15CmotWiFiConfigRead wiFi;
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^operation not supported: %1$").arg(int(wiFi.type()))));
        QCOMPARE(spooler.process(wiFi), Status_OperationInvalid);
        QCOMPARE(wiFi.status(), Status_OperationInvalid);

        // The simulated R18P over TCP is served by the same spooler, its session named after it.
        Vtl15CctR18pTcpSocketLocalhost simulated(QStringLiteral("OQT-R18P"));
        auto* simulatedSpooler = dynamic_cast<Vtl15CctR18TaskSpooler*>(simulated.taskSpooler());
        QVERIFY(simulatedSpooler);
        QCOMPARE(simulatedSpooler->session().moduleName(), QStringLiteral("OQT-R18P"));
    }

    // The card spooler: the R18 card session, card files and card operations, in this order; the
    // card operations take nothing, so a live operation or a mass-storage exit is refused with
    // the operation's name. The R18's USB link offers no switch to mass storage, so a download
    // never needs that exit.
    void cardSpoolerRouting_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("served");
        QTest::newRow("settings read") << int(Vtl15Imo::Operation_SettingsRead) << true;
        QTest::newRow("settings read remote")
            << int(Vtl15Imo::Operation_SettingsReadRemote) << true;
        QTest::newRow("directory list") << int(Vtl15Imo::Operation_DirectoryList) << true;
        QTest::newRow("disk size") << int(Vtl15Imo::Operation_DiskSize) << true;
        QTest::newRow("phasor") << int(Vtl15Imo::Operation_Phasor) << false;
        QTest::newRow("waveforms") << int(Vtl15Imo::Operation_Waveforms) << false;
        QTest::newRow("mass storage exit") << int(Vtl15Imo::Operation_MassStorageExit) << false;
        QTest::newRow("settings write") << int(Vtl15Imo::Operation_SettingsWrite) << false;
    }

    void cardSpoolerRouting()
    {
        QFETCH(int, kind);
        QFETCH(bool, served);
        Vtl15CctR18TaskSpoolerCard spooler(QStringLiteral("OQT-R18"));
        QVERIFY(!spooler.liveController());
        QCOMPARE(spooler.settingsController(), static_cast<Vtl15IcsUsage*>(&spooler.session()));
        QCOMPARE(spooler.filesController(), static_cast<Vtl15IcfUsage*>(&spooler.files()));
        QCOMPARE(spooler.session().moduleName(), QStringLiteral("OQT-R18"));
        const auto operation = Vtl15Imo::Operation(kind);
        QCOMPARE(spooler.supportedOperations().contains(operation), served);
        if (served)
            return;
        std::unique_ptr<Vtl15Imo> refused;
        if (operation == Vtl15Imo::Operation_MassStorageExit)
            refused = std::make_unique<Vtl15CmotMassStorageExit>(QStringLiteral("/media/card"));
        else if (operation == Vtl15Imo::Operation_Phasor)
            refused = std::make_unique<Vtl15CmotPhasor>(Wire_L1, false);
        else if (operation == Vtl15Imo::Operation_Waveforms)
            refused = std::make_unique<Vtl15CmotWaveforms>(Wire_L1, false, 3);
        if (!refused)
            return;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^operation not supported: %1 ")
                                                    .arg(Vtl15Imo::operationName(operation))));
        QCOMPARE(spooler.process(*refused), Status_OperationInvalid);
        QCOMPARE(refused->status(), Status_OperationInvalid);
    }

    void cardOperationsTakeNothing()
    {
        Vtl15CcoR18Card operations;
        QVERIFY(operations.supportedOperations().isEmpty());
        Vtl15CmotMassStorageExit exitDrive(QStringLiteral("/media/card"));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^invalid operation: %1 ")
                                   .arg(int(Vtl15Imo::Operation_MassStorageExit))));
        QCOMPARE(operations.process(exitDrive), Status_ArgumentInvalid);
        QVERIFY(!Vtl15CmtcR18CapabilitiesSerialUsb().supportsMassStorageSwitch());
    }
};

VTL_TEST_MAIN_CORE(TstR18Handlers)
#include "tst_r18handlers.moc"
