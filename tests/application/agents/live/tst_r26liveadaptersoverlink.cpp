// ctest-labels: integration
// ctest-links: vtl_testr26link vtl_testfakes vtl_simulator
// The R26 live adapters behind a live handler that polls the simulated R26 analyzer on a
// pseudo-terminal: each tab's answers, decoded from the analyzer's bytes into the handler's
// cluster, reach the live-presentation model through the program's adapter set.

#include "VtlTest.h"

#include "FakeGeneralAnalyzer.h"
#include "FakeModule.h"
#include "R26TestLink.h"
#include "SimLiveSignal.h"
#include "SimR26Live.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR26.h"
#include "Vtl15CclR26.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CtcR26ConnectionBegin.h"

#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R26");
constexpr quint16 kPin = 7;
constexpr float kFill = Vtl::SimR26Live::kFillValue;

Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

} // namespace

class TstR26LiveAdaptersOverLink : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_ports;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<VtlTest::R26TestLink> m_link;
    std::unique_ptr<VtlTest::FakeModule> m_module;
    std::unique_ptr<Vtl15CclR26> m_handler;
    FakeGeneralAnalyzer m_analyzer;

private slots:
    void initTestCase()
    {
        QVERIFY(m_ports.isValid());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_ports.filePath(QStringLiteral("ports"));
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = QStringLiteral("260123");
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        m_link = std::make_unique<VtlTest::R26TestLink>(m_simulator->endpoint());
        QVERIFY(m_link->isOpen());
        Vtl15CtcR26ConnectionBegin begin;
        Vtl15CmsR26Pin pin;
        pin.setCode(kPin);
        begin.setPin(pin);
        QCOMPARE(m_link->process(&begin), Status_Ok);
        m_module = std::make_unique<VtlTest::FakeModule>(kModule, QStringLiteral("R26"));
        Vtl15CagModuleFactory::instance()->installModule(m_module.get());

        m_handler = std::make_unique<Vtl15CclR26>(m_link.get());
        m_handler->operationProcessor().setConnectionCheck([] { return true; });
        m_handler->operationProcessor().setModuleSource([] { return kModule; });
        m_handler->setLiveAdapter(&Vtl15CalR26::programAdapters());

        // A three-phase point with clamps, as read from the analyzer.
        Vtl15CpsGeneral& general = Vtl15CagPresenterSettings::instance()
                                       ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
                                       .measurementPoint(live().statusData().currentPoint())
                                       .general();
        general.setAnalyzer(&m_analyzer);
        general.setMainsType(3);
        QVERIFY(general.isClampsTypeAllowed());
        // The frequency of the phase answer, for the waveforms.
        Vtl15CmotMeasurements measurements(Wire_L1 | Wire_L2 | Wire_L3, true, false, false);
        QCOMPARE(m_handler->execute(measurements), Status_Ok);
    }

    void cleanupTestCase()
    {
        m_handler.reset();
        Vtl15CagModuleFactory::instance()->removeModule(m_module.get());
        m_link.reset();
        m_simulator->stop();
        m_simulator.reset();
    }

    // The oscillogram's sine waves of the live signal: 256 samples a period at 50 Hz, the peak
    // of each wire's RMS value, the frequency of the phase answer.
    void waveformsCarryTheSignal()
    {
        Vtl15CmotWaveforms poll(Wire_L1 | Wire_L2 | Wire_L3, true, 3);
        QCOMPARE(m_handler->execute(poll), Status_Ok);
        QCOMPARE(m_handler->requestWaveforms(), Status_Ok);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            const Vtl15CplWaveformsData& data = live().waveforms().data(wire);
            QCOMPARE(data.voltageSamplingRate(), 12800.0);
            QCOMPARE(data.voltageSamples().size(), 512);
            QCOMPARE(data.currentSamples().size(), 512);
            const float peak =
                *std::max_element(data.voltageSamples().cbegin(), data.voltageSamples().cend());
            const double expected = std::sqrt(2.0) * Vtl::SimLiveSignal::voltageRms(wire);
            QVERIFY2(std::abs(peak - expected) < expected * 1e-3,
                     qPrintable(QString::number(peak)));
            QCOMPARE(data.frequency(), Vtl::SimLiveSignal::kFrequencyHz);
        }
    }

    void phasorCarriesTheAnswer()
    {
        Vtl15CmotPhasor poll(Wire_L1 | Wire_L2 | Wire_L3, true);
        QCOMPARE(m_handler->execute(poll), Status_Ok);
        QCOMPARE(m_handler->requestPhasor(), Status_Ok);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            for (int measure = 0; measure < Vtl15CplPhasorData::kMeasureCount; ++measure)
                QCOMPARE(live().phasor().data().value(measure, wire), kFill);
        }
    }

    // The answer carries no instantaneous values: no DC element and no percentage of the RMS
    // value, but the orders and their share of the fundamental.
    void harmonicsOfTheActiveWires()
    {
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            live().harmonics().user(wire).setActivity(wire != Wire_L2);
            live().harmonics().user(wire).setTableMode(0);
        }
        Vtl15CmotHarmonics poll(Wire(int(Wire_L1 | Wire_L3)), 0);
        QCOMPARE(m_handler->execute(poll), Status_Ok);
        QCOMPARE(m_handler->requestHarmonics(), Status_Ok);
        const Vtl15CplHarmonicsData& l3 = live().harmonics().data(Wire_L3);
        QCOMPARE(l3.voltageHarmonics(0, 0).value(1), kFill);
        QCOMPARE(l3.voltageHarmonics(1, 0).value(7), 100.0f);
        QVERIFY(std::isnan(l3.voltageHarmonics(1, 1).value(1)));
        QCOMPARE(l3.currentHarmonics(0, 0).value(50), kFill);
        QCOMPARE(l3.phaseUI().value(2), kFill * 57.295776f);
        QCOMPARE(l3.cosPhi().value(2), std::cos(kFill));
        QVERIFY(std::isnan(live().harmonics().data(Wire_L2).voltageHarmonics(0, 0).value(1)));
        QCOMPARE(m_handler->requestInterharmonics(), Status_NotSupported);
    }
};

VTL_TEST_MAIN(TstR26LiveAdaptersOverLink)
#include "tst_r26liveadaptersoverlink.moc"
