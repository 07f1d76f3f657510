// ctest-links: vtl_models_catalogue vtl_agents_core
#include "AnalyzerInstallationCorrectnessTelegram.h"
#include "ModelModules.h"
#include "ScriptedR35Processor.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CclR18OperationProcessor.h"
#include "Vtl15CclR35OperationProcessor.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CtmR35Harmonics.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35Phasor.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "VtlTest.h"

#include <memory>

using Vtl15::Vtl15CclR35OperationProcessor;

namespace {

// The quantity mask of the harmonics request of one wire that the processor composes.
int harmonicsMask(Vtl15CclR35OperationProcessor& processor, quint32 preset)
{
    using namespace Vtl15;
    // The list starts empty on each call, so one processor can be asked for several presets in
    // turn without one request counting towards the next.
    Vtl15CmoR35TelegramList requests;
    Vtl15CmotHarmonics operation(Wire_L1, preset);
    // -1 stands for every way of not getting a mask: a refused operation, a number of requests
    // other than one, or a telegram of another type. No expected mask is negative, so such a
    // failure shows up as a mismatch in the caller's comparison.
    if (processor.composeRequests(operation, requests) != Status_Ok || requests.count() != 1)
        return -1;
    const auto* container = dynamic_cast<const Vtl15CtoR35Transport*>(requests.at(0));
    // The harmonics request is looked for as the second telegram of the container. A processor
    // that reorders the container's content makes the cast give null and the result -1.
    const auto* harmonics = container
        ? dynamic_cast<const Vtl15CtmR35Harmonics*>(container->telegramList().at(1))
        : nullptr;
    if (!harmonics)
        return -1;
    // Each quantity is a bit, so the mask doesn't depend on the order in which the request lists
    // them. Quantities of 1, 2 and 16, for example, give 19.
    int mask = 0;
    for (const Vtl15CmmR35Harmonics::Quantity quantity : harmonics->record().quantities())
        mask |= int(quantity);
    return mask;
}

// The model's processor for a present unit of the model with the firmware.
std::unique_ptr<Vtl15CclR35OperationProcessor> processorFor(const QString& model,
                                                            const QString& firmware)
{
    using namespace Vtl15;
    const Vtl15Imd descriptor(model, QStringLiteral("A00001"), QStringLiteral("a"), firmware, model,
                              QStringLiteral("/dev/null"), Vtl15Imd::Medium_Usb);
    // The unit goes into a singleton, so this call has an effect beyond the returned processor: it
    // stays the present unit for the whole program until another one is set or cleanup() clears
    // it. The processors returned below get neither model nor firmware passed to them.
    Vtl15CagUnitsTransfer::instance()->setPresentUnit(
        Vtl15CmgAnalyzerUnit(descriptor, QVariant(1234)));
    // Only the R18 has a processor class of its own here. Every other name, the R57 models and the
    // R35 variants included, gets the R35 class, so differences between those models have to come
    // from the present unit.
    if (model == QLatin1String("OQT-R18"))
        return std::make_unique<Vtl15CclR18OperationProcessor>();
    return std::make_unique<Vtl15CclR35OperationProcessor>();
}

} // namespace

// The live processor's choices that depend on the analyzer: the harmonic quantities and the
// installation check by the model's firmware thresholds, the quadrant values of the R57 line, the
// wire order of the requests, and the phasor answers of a packet.
class TstVtl15CclR35OperationProcessor : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test, so every slot below finds the models installed,
    // whichever test is run alone.
    void initTestCase() { Vtl15::installProgramModels(false); }
    // QtTest runs this after each data row, not just after each slot. Without it the unit set by
    // processorFor would live on into the next row, and the "no analyzer" row of processFailures
    // would find an analyzer present.
    void cleanup() { Vtl15::Vtl15CagUnitsTransfer::instance()->setPresentUnit({}); }

    void firmwareAtLeast_data()
    {
        // A slot named like the test with _data fills its table, and the test runs once per row.
        // QFETCH finds a column by its name and needs the same type, so a column and its QFETCH
        // must be changed together.
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("atLeast");
        QTest::newRow("below") << "1.30" << false;
        QTest::newRow("equal") << "1.31" << true;
        QTest::newRow("minor above") << "1.34" << true;
        QTest::newRow("major above") << "2.00" << true;
        QTest::newRow("two-digit major") << "10.00" << true;
        // The minor part is a whole number, not a decimal fraction: 4 is below 31, so 1.4 is older
        // than 1.31. A comparison as text or as a decimal number would give the opposite answer.
        QTest::newRow("one minor digit") << "1.4" << false;
        // Versions compare as numbers: minor 100 (a minor byte of 100 or more) is above 31.
        QTest::newRow("three-digit minor") << "1.100" << true;
        // An unknown firmware counts as older than the threshold, so whatever depends on the
        // threshold stays off.
        QTest::newRow("empty") << "" << false;
    }

    void firmwareAtLeast()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, atLeast);
        // The limit is the same for all rows; 1.31 is also the version at which the R35 starts to
        // ask for the harmonic angles.
        QCOMPARE(Vtl15CclR35OperationProcessor::firmwareAtLeast(firmware, "1.31"), atLeast);
    }

    void quantities_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("voltageCurrent");
        QTest::addColumn<int>("power");
        // The masks are sums of quantity bits: 19 is 1 + 2 + 16 and 112 is 16 + 32 + 64. From 1.31
        // on both gain the bits 4 and 8, which makes 31 and 124.
        QTest::newRow("before the angles") << "1.30" << 19 << 112;
        QTest::newRow("with the angles") << "1.31" << 31 << 124;
    }

    void quantities()
    {
        QFETCH(QString, firmware);
        QFETCH(int, voltageCurrent);
        QFETCH(int, power);
        Vtl15CclR35OperationProcessor processor;
        // The source replaces the firmware of a present unit, so this test needs none. The lambda
        // holds its own copy of the string and stays valid as long as the processor keeps it.
        processor.setFirmwareSource([firmware] { return firmware; });
        QCOMPARE(processor.voltageCurrentHarmonicsQuantities(), voltageCurrent);
        QCOMPARE(processor.powerHarmonicsQuantities(), power);
        // The interharmonics mask is outside the firmware threshold: 387, that is 1 + 2 + 128 +
        // 256, is expected in both rows.
        QCOMPARE(processor.interharmonicsQuantities(), 387);
    }

    void modelThresholds_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("voltageCurrent");
        QTest::addColumn<int>("power");
        // The number of telegrams composed for a phasor operation: two without the installation
        // check, three with it.
        QTest::addColumn<int>("phasorRequests");
        // The R35 asks for the installation check from 1.20 on and for the angles from 1.31 on;
        // the R18 always asks for the check and never for the angles.
        QTest::newRow("R35 before the check") << "OQT-R35"
                                              << "1.19" << 19 << 112 << 2;
        QTest::newRow("R35 at the check") << "OQT-R35"
                                          << "1.20" << 19 << 112 << 3;
        QTest::newRow("R35 at the angles") << "OQT-R35"
                                           << "1.31" << 31 << 124 << 3;
        QTest::newRow("R35 of minor 100") << "OQT-R35"
                                          << "1.100" << 31 << 124 << 3;
        QTest::newRow("R18") << "OQT-R18"
                             << "1.10" << 19 << 112 << 3;
        // 1.40 is above both thresholds of the R35, yet the masks stay at 19 and 112. The row
        // fails if the R18 takes over the R35's threshold for the angles.
        QTest::newRow("R18 of a late firmware") << "OQT-R18"
                                                << "1.40" << 19 << 112 << 3;
    }

    // The thresholds are those of the present unit's model.
    void modelThresholds()
    {
        using namespace Vtl15;
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(int, voltageCurrent);
        QFETCH(int, power);
        QFETCH(int, phasorRequests);
        const auto processor = processorFor(model, firmware);
        // Preset 0 selects the voltage and current quantities and preset 1 the power quantities.
        // Both go through composeRequests, so the test covers the mask that is really put into a
        // telegram, where quantities() checks only the getters.
        QCOMPARE(harmonicsMask(*processor, 0), voltageCurrent);
        QCOMPARE(harmonicsMask(*processor, 1), power);
        Vtl15CmoR35TelegramList requests;
        Vtl15CmotPhasor phasor(Wire_L1, true);
        QCOMPARE(processor->composeRequests(phasor, requests), Status_Ok);
        QCOMPARE(requests.count(), phasorRequests);
        // This checks both directions: with three requests the last one must be the installation
        // check, and with two there must be no check at that place. The position matters because
        // the answers are collected in the same order, as phasorAnswers shows.
        QCOMPARE(dynamic_cast<const Vtl::AnalyzerInstallationCorrectnessTelegram*>(requests.at(2))
                     != nullptr,
                 phasorRequests == 3);
    }

    void measurementQuadrants_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("asked");
        // Whether the composed request contains quadrant values, as opposed to whether the
        // operation asked for them.
        QTest::addColumn<bool>("sent");
        // The R57 line sends quadrant values only with its reduced set (OQT-R57 from 1.26 on,
        // HQZ-R57 from 1.27 on); the other models whenever they are asked.
        QTest::newRow("R35 asked") << "OQT-R35"
                                   << "1.10" << true << true;
        // A late firmware alone adds nothing: the values are left out when the operation doesn't
        // ask for them.
        QTest::newRow("R35 not asked") << "OQT-R35"
                                       << "1.40" << false << false;
        QTest::newRow("R57 before its reduced set") << "OQT-R57"
                                                    << "1.25" << true << false;
        QTest::newRow("R57 with its reduced set") << "OQT-R57"
                                                  << "1.26" << true << true;
        // The same 1.26 that is enough for the OQT-R57 is too old here, so this row fails if the
        // two models come to share one threshold.
        QTest::newRow("HQZ-R57 before its reduced set") << "HQZ-R57"
                                                        << "1.26" << true << false;
        QTest::newRow("HQZ-R57 with its reduced set") << "HQZ-R57"
                                                      << "1.27" << true << true;
    }

    void measurementQuadrants()
    {
        using namespace Vtl15;
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(bool, asked);
        QFETCH(bool, sent);
        const auto processor = processorFor(model, firmware);
        // The last argument is the wish for quadrant values; the others stay the same in all rows,
        // so a difference in the request comes from that wish, the model or the firmware.
        Vtl15CmotMeasurements operation(Wire_L1, true, false, asked);
        Vtl15CmoR35TelegramList requests;
        // An R57 that can't send the quadrant values doesn't refuse the operation. The status is
        // still Ok and the request goes out without them.
        QCOMPARE(processor->composeRequests(operation, requests), Status_Ok);
        QCOMPARE(requests.count(), 1);
        const auto* parameters = dynamic_cast<const Vtl15CtmR35Parameters*>(requests.at(0));
        // Stops the row when the telegram is of another type, before the pointer is used below.
        QVERIFY(parameters);
        QCOMPARE(parameters->record().quadrantValues() != nullptr, sent);
        // The aggregate values must be there in every row, so leaving out the quadrant values may
        // not empty the rest of the request.
        QVERIFY(parameters->record().aggregateValues() != nullptr);
    }

    void analyzerStatusMeterName_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QString>("stored");
        // The variants answer their family's name; their validator names the variant.
        QTest::newRow("R35") << "OQT-R35"
                             << "OQT-R35 "
                             << "OQT-R35";
        // Two things change between answer and stored name: the trailing space goes, and the B
        // that the analyzer doesn't report comes from the present unit's model.
        QTest::newRow("R35B") << "OQT-R35B"
                              << "OQT-R35 "
                              << "OQT-R35B";
        QTest::newRow("R35M") << "OQT-R35M"
                              << "OQT-R35"
                              << "OQT-R35M";
    }

    // The information answer is stored with the meter name the model's validator gives.
    void analyzerStatusMeterName()
    {
        using namespace Vtl15;
        QFETCH(QString, model);
        QFETCH(QString, answered);
        QFETCH(QString, stored);
        const auto processor = processorFor(model, QStringLiteral("1.30"));
        // The answer is built by hand in the form collectAnswers expects: one container with the
        // status first and the information second. The error code is set to Ok on both telegrams
        // and on the container itself.
        Vtl15CtsR35AnalyzerStatus status;
        status.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
        Vtl15CtsR35AnalyzerInfo info;
        info.record().setMeterName(answered);
        info.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
        Vtl15CtoR35Transport container;
        container.telegramList().append(status);
        container.telegramList().append(info);
        container.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
        Vtl15CmoR35TelegramList answers;
        answers.append(container);
        Vtl15CmotAnalyzerStatus operation;
        Vtl15CmlR35 data;
        int index = 0;
        QCOMPARE(processor->collectAnswers(operation, answers, index, data), Status_Ok);
        // The index counts entries of the answers list. The container is one entry, so the index
        // moves from 0 to 1 although two telegrams were read from it.
        QCOMPARE(index, 1);
        QCOMPARE(data.analyzerInfo().meterName(), stored);
    }

    // A refused or failed operation gives its status and empties the live data; without an
    // authorised analyzer nothing is asked.
    void processFailures_data()
    {
        using namespace Vtl15;
        QTest::addColumn<int>("kind"); // 0 not live, 1 resolution 2, 3 link fails
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("status");
        // Whether the live data lose their earlier values. Only the row without an analyzer keeps
        // them.
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<int>("sent");
        QTest::newRow("not a live operation")
            << 0 << true << int(Status_ArgumentInvalid) << true << 0;
        QTest::newRow("resolution 2") << 1 << true << int(Status_ArgumentInvalid) << true << 0;
        // The one row in which a telegram reaches the link: the request is sent, and the link's
        // own status comes back as the result.
        QTest::newRow("link fails") << 3 << true << int(Status_TimedOut) << true << 1;
        QTest::newRow("no analyzer") << 3 << false << int(Status_NotConnected) << false << 0;
    }

    void processFailures()
    {
        using namespace Vtl15;
        QFETCH(int, kind);
        QFETCH(bool, connected);
        QFETCH(int, status);
        QFETCH(bool, emptied);
        QFETCH(int, sent);
        // The returned processor is dropped at once; the call is made only to set the present
        // unit. The processor under test is built below, because it needs the scripted link.
        if (connected)
            processorFor(QStringLiteral("OQT-R35"), QStringLiteral("1.31"));
        ScriptedR35Processor link;
        // The link would answer every telegram with a timeout. A row that expects another status
        // therefore also shows that the processor decided before using the link.
        link.status = Status_TimedOut;
        Vtl15CclR35OperationProcessor processor(&link);
        Vtl15CmlR35 data;
        Vtl15CmmR35TimePlot plot;
        // A marker value: it is still 230 afterwards if the data were left alone, and reads as NaN
        // if they were emptied.
        plot.setValue(Wire_L1, 0, 230.0f);
        data.setTimePlot(plot);
        std::unique_ptr<Vtl15Imo> operation;
        if (kind == 0) {
            operation = std::make_unique<Vtl15CmotSMSAlarmRead>();
            // The expected warning has to be announced before process() runs. QtTest also fails
            // the test if the message never comes, so the pattern must follow the logged text
            // letter for letter.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^invalid operatation type identifier:"));
        } else if (kind == 1) {
            operation = std::make_unique<Vtl15CmotWaveforms>(Wire_L1, false, 2);
            QTest::ignoreMessage(QtWarningMsg, "invalid resolution argument: 2");
        } else {
            operation = std::make_unique<Vtl15CmotMeasurements>(Wire_L1, true, false, false);
        }
        QCOMPARE(int(processor.process(*operation, data)), status);
        QCOMPARE(int(link.sent.size()), sent);
        // A plot without values gives NaN, which is unequal even to itself, so the test asks isnan
        // instead of comparing values.
        QCOMPARE(std::isnan(data.timePlot().value(Wire_L1, 0)), emptied);
    }

    void wireOrder()
    {
        using namespace Vtl15;
        // The list follows the fixed order of the wires, not the order in which the flags are
        // written: N is named first here and still comes last.
        QCOMPARE(Vtl15CclR35OperationProcessor::wiresOf(Wire_N | Wire_L1),
                 (QList<Wire>{Wire_L1, Wire_N}));
        // A wire that can't be requested is left out without an error, so the list can be empty.
        QCOMPARE(Vtl15CclR35OperationProcessor::wiresOf(Wire_PE), QList<Wire>{});
    }

    // The phasor's answers as the batch packet hands them over: the installation check an
    // analyzer leaves out is no failure, its results show as not available.
    void phasorAnswers_data()
    {
        // The index after collecting tells how many answers were used: parameters, phasor and
        // check make 3, and without the check it stops at 2.
        QTest::addColumn<bool>("checkAnswered");
        QTest::addColumn<int>("voltageRms");
        QTest::addColumn<int>("indexAfter");
        QTest::newRow("check answered")
            << true << int(Vtl::AnalyzerInstallationCorrectness::Correctness_Correct) << 3;
        QTest::newRow("check missing")
            << false << int(Vtl::AnalyzerInstallationCorrectness::Correctness_NotAvailable) << 2;
    }

    void phasorAnswers()
    {
        using namespace Vtl15;
        QFETCH(bool, checkAnswered);
        QFETCH(int, voltageRms);
        QFETCH(int, indexAfter);
        Vtl15CclR35OperationProcessor processor;
        // 1.20 is the first R35 firmware for which the check is requested, so the row without it
        // stands for an analyzer that was asked and didn't answer.
        processor.setFirmwareSource([] { return QStringLiteral("1.20"); });
        Vtl15CmoR35TelegramList answers;
        Vtl15CtmR35Parameters parameters;
        parameters.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
        answers.append(parameters);
        Vtl15CtmR35Phasor phasor;
        phasor.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
        answers.append(phasor);
        if (checkAnswered) {
            Vtl::AnalyzerInstallationCorrectnessTelegram check;
            // Every result byte is set to 3, which reads as not available, and only the one for
            // the voltage is then set to 1, correct. A result read from a wrong offset would show
            // up as a wrong voltage or frequency.
            QByteArray payload(Vtl::AnalyzerInstallationCorrectness::kAnswerPayloadBytes, '\x03');
            payload[Vtl::AnalyzerInstallationCorrectness::kVoltageRmsOffset] = '\x01';
            QCOMPARE(check.setAnswerPayload(payload), Status_Ok);
            check.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
            answers.append(check);
        }
        Vtl15CmlR35 data;
        // The data start with an incorrect voltage from an earlier reading. If the missing check
        // merely left the old results in place, the voltage would still be incorrect; the test
        // demands that they are replaced by not available.
        Vtl::AnalyzerInstallationCorrectness earlier;
        earlier.setVoltageRms(Vtl::AnalyzerInstallationCorrectness::Correctness_Incorrect);
        data.setInstallationCorrectness(earlier);
        Vtl15CmotPhasor operation(Wire_L1, true);
        int index = 0;
        QCOMPARE(processor.collectAnswers(operation, answers, index, data), Status_Ok);
        QCOMPARE(index, indexAfter);
        QCOMPARE(data.installationCorrectness().voltageRms(), voltageRms);
        // Not available in both rows, but for different reasons: with the check it is the byte 3
        // of the payload, without it the reset of all results.
        QCOMPARE(data.installationCorrectness().frequency(),
                 int(Vtl::AnalyzerInstallationCorrectness::Correctness_NotAvailable));
    }
};

// The .moc include has to follow because the Q_OBJECT class is defined in a .cpp file; without it
// the class's meta-object code would be missing when linking.
VTL_TEST_MAIN_CORE(TstVtl15CclR35OperationProcessor)
#include "tst_vtl15cclr35operationprocessor.moc"
