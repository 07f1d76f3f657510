// ctest-labels: unit
// The channels the live tabs offer for a wire mask at a measurement point: phase channels only
// when every phase of the mains is in the mask, currents only with measuring clamps, N-PE and N
// when N is in the mask and the point measures them.
#include "FakeRecordingAnalyzer.h"
#include "LiveWireChannels.h"
#include "Vtl15CpsGeneral.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

// Lets the list travel through addColumn and QFETCH as a QVariant. The macro has to stand outside
// any namespace, hence the qualified type name.
Q_DECLARE_METATYPE(QList<Vtl15::MeasureChannel>)

class TstLiveWireChannels : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

private slots:
    void offeredChannels_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("wires");
        QTest::addColumn<int>("clamps");
        QTest::addColumn<QList<MeasureChannel>>("channels");
        const int all = int(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N);
        // The lists are compared in order: voltages come first, then currents, and N closes each
        // group.
        QTest::newRow("wye with N")
            << 3 << all << 1
            << QList<MeasureChannel>{MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L3N,
                                     MeasureChannel_NPE, MeasureChannel_L1,  MeasureChannel_L2,
                                     MeasureChannel_L3,  MeasureChannel_N};
        // One missing phase drops all three, in voltage and current alike; L1 and L2 are not
        // offered on their own.
        QTest::newRow("wye without L3: only the N channels")
            << 3 << int(Wire_L1 | Wire_L2 | Wire_N) << 1
            << QList<MeasureChannel>{MeasureChannel_NPE, MeasureChannel_N};
        QTest::newRow("no clamps: voltages only")
            << 3 << int(Wire_L1 | Wire_L2 | Wire_L3) << 0
            << QList<MeasureChannel>{MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L3N};
        // N is in the mask and both N settings are on, yet this mains type offers no N channel.
        QTest::newRow("delta: phase to phase")
            << 4 << all << 1
            << QList<MeasureChannel>{MeasureChannel_L1L2, MeasureChannel_L2L3, MeasureChannel_L3L1,
                                     MeasureChannel_L1,   MeasureChannel_L2,   MeasureChannel_L3};
        QTest::newRow("split phase")
            << 2 << int(Wire_L1 | Wire_L2) << 1
            << QList<MeasureChannel>{MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L1,
                                     MeasureChannel_L2};
        // Completeness is judged by the mains: L1 alone is enough here, while type 3 needs all
        // three phases.
        QTest::newRow("single phase")
            << 1 << int(Wire_L1) << 1
            << QList<MeasureChannel>{MeasureChannel_L1N, MeasureChannel_L1};
    }

    void offeredChannels()
    {
        QFETCH(int, mains);
        QFETCH(int, wires);
        QFETCH(int, clamps);
        QFETCH(QList<MeasureChannel>, channels);
        // The rows use clamps type 1, which this list contains, and 0 for no clamps.
        m_analyzer.clamps = {1, 2};
        Vtl15CpsGeneral point;
        point.setAnalyzer(&m_analyzer);
        point.setMainsType(quint8(mains));
        point.setClampsType(quint8(clamps));
        // Both N settings are on in every row, so a missing N channel comes from the mask, the
        // mains type or the clamps.
        point.setNpeVoltageEnabled(true);
        point.setNCurrentEnabled(true);
        QCOMPARE(channelsForWires(Wires(wires), point), channels);
    }

    void wiresOfTheOfferedChannels()
    {
        // A phase-to-phase channel counts for its first wire only: L1-L2 adds L1 and not L2. N-PE
        // adds N.
        QCOMPARE(wiresOfChannels({MeasureChannel_L1L2, MeasureChannel_L3, MeasureChannel_NPE}),
                 Wires(Wire_L1 | Wire_L3 | Wire_N));
        QCOMPARE(wiresOfChannels({}), Wires());
    }
};

VTL_TEST_MAIN_CORE(TstLiveWireChannels)
#include "tst_livewirechannels.moc"
