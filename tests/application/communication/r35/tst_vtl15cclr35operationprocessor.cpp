#include "AnalyzerInstallationCorrectnessTelegram.h"
#include "Vtl15CclR35OperationProcessor.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35Phasor.h"
#include "VtlTest.h"

using Vtl15::Vtl15CclR35OperationProcessor;

// The live processor's choices that depend on the analyzer: the harmonic quantities by the
// firmware compared as a number, the wire order of the requests, and the phasor answers of a
// packet.
class TstVtl15CclR35OperationProcessor : public QObject
{
    Q_OBJECT

private slots:
    void firmwareAtLeast_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("atLeast");
        QTest::newRow("below") << "1.30" << false;
        QTest::newRow("equal") << "1.31" << true;
        QTest::newRow("minor above") << "1.34" << true;
        QTest::newRow("major above") << "2.00" << true;
        QTest::newRow("two-digit major") << "10.00" << true;
        QTest::newRow("one minor digit") << "1.4" << false;
        QTest::newRow("empty") << "" << false;
    }

    void firmwareAtLeast()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, atLeast);
        QCOMPARE(Vtl15CclR35OperationProcessor::firmwareAtLeast(firmware, "1.31"), atLeast);
    }

    void quantities_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("voltageCurrent");
        QTest::addColumn<int>("power");
        QTest::newRow("before the angles") << "1.30" << 19 << 112;
        QTest::newRow("with the angles") << "1.31" << 31 << 124;
    }

    void quantities()
    {
        QFETCH(QString, firmware);
        QFETCH(int, voltageCurrent);
        QFETCH(int, power);
        Vtl15CclR35OperationProcessor processor;
        processor.setFirmwareSource([firmware] { return firmware; });
        QCOMPARE(processor.voltageCurrentHarmonicsQuantities(), voltageCurrent);
        QCOMPARE(processor.powerHarmonicsQuantities(), power);
        QCOMPARE(processor.interharmonicsQuantities(), 387);
    }

    void wireOrder()
    {
        using namespace Vtl15;
        QCOMPARE(Vtl15CclR35OperationProcessor::wiresOf(Wire_N | Wire_L1),
                 (QList<Wire>{Wire_L1, Wire_N}));
        QCOMPARE(Vtl15CclR35OperationProcessor::wiresOf(Wire_PE), QList<Wire>{});
    }

    // The phasor's answers as the batch packet hands them over: the installation check an
    // analyzer leaves out is no failure, its results show as not available.
    void phasorAnswers_data()
    {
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
            QByteArray payload(Vtl::AnalyzerInstallationCorrectness::kAnswerPayloadBytes, '\x03');
            payload[Vtl::AnalyzerInstallationCorrectness::kVoltageRmsOffset] = '\x01';
            QCOMPARE(check.setAnswerPayload(payload), Status_Ok);
            check.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
            answers.append(check);
        }
        Vtl15CmlR35 data;
        Vtl::AnalyzerInstallationCorrectness earlier;
        earlier.setVoltageRms(Vtl::AnalyzerInstallationCorrectness::Correctness_Incorrect);
        data.setInstallationCorrectness(earlier);
        Vtl15CmotPhasor operation(Wire_L1, true);
        int index = 0;
        QCOMPARE(processor.collectAnswers(operation, answers, index, data), Status_Ok);
        QCOMPARE(index, indexAfter);
        QCOMPARE(data.installationCorrectness().voltageRms(), voltageRms);
        QCOMPARE(data.installationCorrectness().frequency(),
                 int(Vtl::AnalyzerInstallationCorrectness::Correctness_NotAvailable));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CclR35OperationProcessor)
#include "tst_vtl15cclr35operationprocessor.moc"
