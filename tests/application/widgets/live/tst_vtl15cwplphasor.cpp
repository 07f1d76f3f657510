// ctest-labels: gui
// The live phasor plot: a phasor waveform per phasor type with information, data models for the
// voltage and current phasors only, channel names chosen by the mains system, and the graph
// shown in the plot's viewport and strip.
#include "Vtl15CegrGraphPhasor.h"
#include "Vtl15CmstLiveModePhasorPlotModel.h"
#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CplPhasorUser.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"
#include "Vtl15CwplPhasor.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15LiveModeVariant.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

// Builds fresh live phasor plots and checks their waveforms, data models, strip names, graph
// contents and channel names. The plots rely on waveform informations held by a process-wide
// configuration singleton, which is filled once before the first test function runs. Test rows
// address a phasor type by its index, and a type may have a waveform, a data model, both or
// neither. Data passed to a plot is read back through the model of the same index.
class TestVtl15CwplPhasor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the other test slots, so the informations are in the singleton
    // by the time a plot is constructed.
    void initTestCase()
    {
        // The angle type has no information: it gets no waveform.
        auto* configuration = Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance();
        // Index 2 is left out on purpose. Later expectations depend on that gap: no waveform for
        // index 2, and three waveforms in the graph instead of four.
        for (int index : {0, 1, 3})
            configuration->registerWaveformInfo(
                liveModeVariantName(LiveModeVariant_Phasor),
                QSharedPointer<Vtl15CpcWaveformInfo>::create(Vtl15CplPhasorUser::valueType(index),
                                                             true, Qt::red, 1, 1, QString()));
    }

    void typesGetWaveformsAndDataModels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("waveform");
        QTest::addColumn<bool>("model");
        QTest::newRow("voltage") << 0 << true << true;
        QTest::newRow("current") << 1 << true << true;
        QTest::newRow("angle without information") << 2 << false << false;
        QTest::newRow("load type") << 3 << true << false;
    }
    void typesGetWaveformsAndDataModels()
    {
        QFETCH(int, index);
        QFETCH(bool, waveform);
        QFETCH(bool, model);
        Vtl15CwplPhasor plot;
        // The conversion to bool reduces the waveform handle to present or absent, which is what
        // the row states.
        QCOMPARE(bool(plot.phasorWaveform(index)), waveform);
        QCOMPARE(plot.dataModel(index) != nullptr, model);
        // The value type is read only when a model is expected, because the rows for 2 and 3 have
        // a null model that must not be dereferenced.
        if (model)
            QCOMPARE(plot.dataModel(index)->valueType(), Vtl15CplPhasorUser::valueType(index));
    }

    // The strip names each phasor type by its quantity, never by a value type without one.
    void stripNamesTheTypes_data()
    {
        // There is no row for index 2: the test dereferences the waveform, and that type has none.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("voltage") << 0 << "Voltage";
        QTest::newRow("current") << 1 << "Current";
        QTest::newRow("load type") << 3 << "Type";
    }
    void stripNamesTheTypes()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        Vtl15CwplPhasor plot;
        QCOMPARE(plot.phasorWaveform(index)->waveformInfo()->displayName(), name);
        // Type 2 has no waveform to ask for its name, so its name is taken from the static
        // function, which needs no plot.
        QCOMPARE(Vtl15CwplPhasor::typeName(2), QStringLiteral("cos(φ)"));
    }

    void graphIsShownWithItsPhasors()
    {
        Vtl15CwplPhasor plot;
        QCOMPARE(plot.phasorGraph(), plot.livePhasorGraph());
        QCOMPARE(plot.livePhasorGraph()->waveforms().size(), size_t(3));
        // The modifier must offer one entry per waveform in the graph, so this count moves
        // together with the one above.
        QCOMPARE(plot.modifier()->count(), 3);
        QCOMPARE(plot.phasorWaveform(0)->draw(), plot.phasorDraw());
    }

    void channelNamesFollowTheMainsSystem_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mains");
        QTest::addColumn<QStringList>("names");
        const QStringList phases = {"U L1", "U L2", "U L3"};
        const QStringList pairs = {"U L1-2", "U L2-3", "U L3-1"};
        // These codes and those of the next loop cover 1 to 12 once each. Code 8, for example,
        // expects the phase names, while code 9 expects the phase pairs.
        for (int code : {1, 2, 3, 8, 10})
            QTest::addRow("voltage, neutral %d", code) << 0 << code << phases;
        for (int code : {4, 5, 6, 7, 9, 11, 12})
            QTest::addRow("voltage, no neutral %d", code) << 0 << code << pairs;
        // 0 and 13 lie just outside the range of known codes and must give an empty list of names,
        // not a default set.
        QTest::newRow("voltage, unknown 0") << 0 << 0 << QStringList();
        QTest::newRow("voltage, unknown 13") << 0 << 13 << QStringList();
        // Code 0 leaves a voltage nameless but still gives the current its three names, so current
        // names do not depend on a known mains system.
        QTest::newRow("current") << 1 << 0 << QStringList{"I L1", "I L2", "I L3"};
    }
    void channelNamesFollowTheMainsSystem()
    {
        QFETCH(int, index);
        QFETCH(int, mains);
        QFETCH(QStringList, names);
        Vtl15CwplPhasor plot;
        plot.setPhasorData(index, {{0, 230.0}, {120, 231.0}, {240, 229.0}}, uchar(mains));
        QCOMPARE(plot.dataModel(index)->labels().toList(), names);
        // The count of three holds for the unknown codes too: missing names must not cause the
        // data to be dropped.
        QCOMPARE(plot.dataModel(index)->data(0, 0, 0).size(), 3);
    }

    void dataOfTypesWithoutModelIsIgnored()
    {
        Vtl15CwplPhasor plot;
        plot.setPhasorData(2, {{0, 1.0}}, 8);
        // Type 3 differs from type 2 in having a waveform, yet it has no model either, so setting
        // and clearing its data must both pass without effect.
        plot.setPhasorData(3, {{0, 1.0}}, 8);
        plot.clearPhasorData(3);
        QVERIFY(!plot.dataModel(3));
    }

    void emptyOrClearedDataEmptiesTheModel()
    {
        Vtl15CwplPhasor plot;
        // A value is stored first so that the emptiness checked below comes from the second call
        // and not from the model's initial state.
        plot.setPhasorData(1, {{0, 5.0}}, 4);
        plot.setPhasorData(1, {}, 4);
        QVERIFY(plot.dataModel(1)->data(0, 0, 0).isEmpty());
        plot.setPhasorData(0, {{0, 5.0}}, 4);
        plot.clearPhasorData(0);
        QVERIFY(plot.dataModel(0)->data(0, 0, 0).isEmpty());
    }
};

VTL_TEST_MAIN(TestVtl15CwplPhasor)
#include "tst_vtl15cwplphasor.moc"
