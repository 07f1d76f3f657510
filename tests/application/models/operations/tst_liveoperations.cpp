/*
 * Checks the operations that handle the connection and poll live values: which fields decide
 * whether two of them are equal, how a harmonics preset out of range is handled, and whether the
 * fields survive cloning. Equality is table-driven, with operations of all classes kept as shared
 * pointers to the const base and compared in both directions. The flags for extra values mostly
 * don't count, while the wires, the resolution and the preset do.
 */
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotGsmStatusRead.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmotUnitReconnect.h"
#include "Vtl15CmotWaveforms.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

namespace {

using Operation = std::shared_ptr<const Vtl15Imo>;

// The concrete class stays known behind the base pointer, which lets rows pair operations of
// different classes.
template <typename T, typename... Args>
Operation make(Args&&... args)
{
    return std::make_shared<const T>(std::forward<Args>(args)...);
}

const Wires kAll = Wire_L1 | Wire_L2 | Wire_L3 | Wire_N;
// Lacks only the N wire of kAll, so rows that pair the two sets test a difference of one flag.
const Wires kPhases = Wire_L1 | Wire_L2 | Wire_L3;

} // namespace

// Needed for the Operation columns, and at global scope because it specializes a Qt template.
Q_DECLARE_METATYPE(Operation)

class TstLiveOperations : public QObject
{
    Q_OBJECT

private slots:
    void equality_data()
    {
        QTest::addColumn<Operation>("a");
        QTest::addColumn<Operation>("b");
        QTest::addColumn<bool>("equal");

        QTest::newRow("connects") << make<Vtl15CmotUnitConnect>() << make<Vtl15CmotUnitConnect>()
                                  << true;
        QTest::newRow("connect and reconnect")
            << make<Vtl15CmotUnitConnect>() << make<Vtl15CmotUnitReconnect>() << false;
        // Why the unit was disconnected counts: a lost link is not equal to an orderly disconnect.
        QTest::newRow("lost and orderly disconnects")
            << make<Vtl15CmotUnitDisconnect>(true) << make<Vtl15CmotUnitDisconnect>(false) << false;
        QTest::newRow("lost disconnects")
            << make<Vtl15CmotUnitDisconnect>(true) << make<Vtl15CmotUnitDisconnect>(true) << true;
        QTest::newRow("waveforms of other resolutions")
            << make<Vtl15CmotWaveforms>(kAll, true, 3) << make<Vtl15CmotWaveforms>(kAll, true, 1)
            << false;
        // Unlike the resolution and the wires, the currents flag is ignored, so these two count as
        // the same poll.
        QTest::newRow("waveforms with and without currents")
            << make<Vtl15CmotWaveforms>(kAll, true, 3) << make<Vtl15CmotWaveforms>(kAll, false, 3)
            << true;
        QTest::newRow("waveforms of other wires")
            << make<Vtl15CmotWaveforms>(kAll, true, 3) << make<Vtl15CmotWaveforms>(kPhases, true, 3)
            << false;
        QTest::newRow("time plots with and without currents")
            << make<Vtl15CmotTimePlot>(kAll, true) << make<Vtl15CmotTimePlot>(kAll, false) << true;
        QTest::newRow("time plots of other wires")
            << make<Vtl15CmotTimePlot>(kAll, true) << make<Vtl15CmotTimePlot>(Wire_L1, true)
            << false;
        // All three flags are reversed while the wires stay the same, and the two are still equal.
        QTest::newRow("measurements with other flags")
            << make<Vtl15CmotMeasurements>(kAll, true, true, false)
            << make<Vtl15CmotMeasurements>(kAll, false, false, true) << true;
        // The arguments are identical, so only the class can make the difference.
        QTest::newRow("time plot and phasor of the same wires")
            << make<Vtl15CmotTimePlot>(kAll, true) << make<Vtl15CmotPhasor>(kAll, true) << false;
        QTest::newRow("waveforms and time plot of the same wires")
            << make<Vtl15CmotWaveforms>(kAll, true, 3) << make<Vtl15CmotTimePlot>(kAll, true)
            << false;
        // The wire is the same and only the preset changes. The next row does the reverse.
        QTest::newRow("harmonics of other presets")
            << make<Vtl15CmotHarmonics>(Wire_L1, 0u) << make<Vtl15CmotHarmonics>(Wire_L1, 1u)
            << false;
        QTest::newRow("harmonics of other wires") << make<Vtl15CmotHarmonics>(Wire_L1, 1u)
                                                  << make<Vtl15CmotHarmonics>(Wire_L2, 1u) << false;
        QTest::newRow("harmonics")
            << make<Vtl15CmotHarmonics>(Wire_N, 1u) << make<Vtl15CmotHarmonics>(Wire_N, 1u) << true;
        QTest::newRow("interharmonics of other wires")
            << make<Vtl15CmotInterharmonics>(Wire_L1) << make<Vtl15CmotInterharmonics>(Wire_L2)
            << false;
        QTest::newRow("status polls")
            << make<Vtl15CmotAnalyzerStatus>() << make<Vtl15CmotAnalyzerStatus>() << true;
        QTest::newRow("status poll and gsm status read")
            << make<Vtl15CmotAnalyzerStatus>() << make<Vtl15CmotGsmStatusRead>() << false;
    }

    void equality()
    {
        QFETCH(Operation, a);
        QFETCH(Operation, b);
        QFETCH(bool, equal);
        QCOMPARE(a->isEqual(*b), equal);
        QCOMPARE(b->isEqual(*a), equal);
    }

    void harmonicsRefuseAThirdPreset()
    {
        // Has to come before the constructor, which emits the warning. The test also fails if the
        // message never arrives. The 8 in it is the type number of the harmonics operation.
        QTest::ignoreMessage(QtWarningMsg, "invalid operation type: 8");
        const Vtl15CmotHarmonics harmonics(Wire_L2, 2u);
        // Presets are 0 and 1. A 2 is not clamped to 1 but falls back to 0, and the wire is kept.
        QCOMPARE(harmonics.preset(), 0u);
        QCOMPARE(harmonics.wire(), Wire_L2);
        QCOMPARE(Vtl15CmotHarmonics(Wire_L2, 1u).preset(), 1u);
    }

    void fieldsSurviveTheClone()
    {
        // The flags are currents, temperature and quadrants. The middle one differs from its
        // neighbours, so a clone that mixed it up with either would be noticed.
        const Vtl15CmotMeasurements measurements(kPhases, true, false, true);
        const std::unique_ptr<Vtl15Imo> copy(measurements.clone());
        const auto* clone = dynamic_cast<const Vtl15CmotMeasurements*>(copy.get());
        QVERIFY(clone != nullptr);
        QCOMPARE(clone->wires(), kPhases);
        QVERIFY(clone->currents());
        QVERIFY(!clone->temperature());
        QVERIFY(clone->quadrants());

        // The waveforms constructor takes wires, currents and resolution only; the two flags it
        // doesn't take read as false.
        const Vtl15CmotWaveforms waveforms(kAll, true, 1);
        QVERIFY(!waveforms.temperature());
        QVERIFY(!waveforms.quadrants());
        QCOMPARE(waveforms.resolution(), 1);
        QVERIFY(Vtl15CmotUnitDisconnect(true).isLost());
    }
};

VTL_TEST_MAIN_CORE(TstLiveOperations)
#include "tst_liveoperations.moc"
