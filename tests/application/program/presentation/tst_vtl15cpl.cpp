/*
 * Tests the live-mode root object, whose view models keep user settings apart from measured data
 * and report the two through signalConfigChanged and signalDataChanged. Several view models hold
 * one record per wire, and changes in them travel up to the root. After setupConnections() the
 * settings are also mirrored as waveform information entries, found in a shared configuration by
 * mode name and value type. Edits then flow both ways between entry and user settings, so the
 * signal counts also guard against echoes.
 */
#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15Cpl.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15LiveModeVariant.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

// The live-mode presentation root and its view models.
class TstVtl15Cpl : public QObject
{
    Q_OBJECT

private slots:
    void perWireRecords_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("slot");
        QTest::newRow("L1") << int(Wire_L1) << 0;
        QTest::newRow("L2") << int(Wire_L2) << 1;
        QTest::newRow("L3") << int(Wire_L3) << 2;
        QTest::newRow("N") << int(Wire_N) << 3;
        // PE and no wire have no record of their own, so both are served by the record of L1. A
        // write through either of them therefore changes L1.
        QTest::newRow("PE falls back to L1") << int(Wire_PE) << 0;
        QTest::newRow("none falls back to L1") << int(Wire_None) << 0;
    }

    void perWireRecords()
    {
        QFETCH(int, wire);
        QFETCH(int, slot);
        Vtl15Cpl live;
        const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
        const Wire expected = wires.at(slot);
        // Addresses are compared, not contents: new records hold equal values, so a comparison by
        // value could not reveal a wrong record.
        QCOMPARE(&live.harmonics().user(Wire(wire)), &live.harmonics().user(expected));
        QCOMPARE(&live.harmonics().data(Wire(wire)), &live.harmonics().data(expected));
        QCOMPARE(&live.interharmonics().user(Wire(wire)), &live.interharmonics().user(expected));
        QCOMPARE(&live.waveforms().data(Wire(wire)), &live.waveforms().data(expected));
        QCOMPARE(&live.timePlot().user(Wire(wire)), &live.timePlot().user(expected));
        // The four records are distinct objects.
        QVERIFY(&live.waveforms().user(Wire_L1) != &live.waveforms().user(Wire_N));
    }

    void wireMaskSignals()
    {
        Vtl15CplHarmonics harmonics;
        QSignalSpy data(&harmonics, &Vtl15Ipg::signalDataChanged);
        QSignalSpy visibility(&harmonics, &Vtl15Ipl::signalUpdateWireVisibility);
        harmonics.setWires(Wire_L1 | Wire_L2);
        harmonics.setWires(Wire_L1 | Wire_L2);
        QCOMPARE(visibility.count(), 1);
        // The second argument forces the announcement although the mask is unchanged, which takes
        // the count from 1 to 2.
        harmonics.setWires(Wire_L1 | Wire_L2, true);
        QCOMPARE(visibility.count(), 2);
        harmonics.setHarmonicsWires(Wire_L1);
        harmonics.setPowerWires(Wire_L3);
        // The repeated mask is silent, so the harmonics and power masks add one signal each and
        // the total is 4. The three masks are stored separately: wires() still returns L1 and L2
        // afterwards.
        harmonics.setPowerWires(Wire_L3);
        QCOMPARE(visibility.count(), 4);
        QCOMPARE(data.count(), 4);
        QCOMPARE(harmonics.powerWires(), Wires(Wire_L3));
        QCOMPARE(harmonics.wires(), Wire_L1 | Wire_L2);

        // The shown wire is a plain value.
        harmonics.setCurrentWire(Wire_L3);
        QCOMPARE(harmonics.currentWire(), Wire_L3);
        QCOMPARE(data.count(), 4);
    }

    void memberChangesReachTheRootOnce()
    {
        Vtl15Cpl live;
        QSignalSpy data(&live, &Vtl15Ipg::signalDataChanged);
        QSignalSpy config(&live, &Vtl15Ipg::signalConfigChanged);
        // Edits through user() are settings and edits through data() are measurements. Three of
        // each are made here, which leaves the recording state as the fourth configuration change,
        // although it is set on the status data.
        live.harmonics().user(Wire_L2).setActivity(true);
        live.interharmonics().data(Wire_N).setVoltageTidRms(1.0f);
        live.measurements().user().setVisible(false, 0);
        live.phasor().data().setValue(0, Wire_L1, 230.0f);
        live.timePlot().data(Wire_L3).append(1.0f, 2.0f);
        live.waveforms().user(Wire_N).setGrid(QColor(Qt::gray));
        live.statusData().setRecordingState(Vtl15CplStatusData::AnalyzerState_Stopped);
        QCOMPARE(config.count(), 4);
        QCOMPARE(data.count(), 3);
    }

    void clearDataKeepsSettings()
    {
        Vtl15Cpl live;
        live.harmonics().data(Wire_L1).setKFactor(1.5f);
        live.phasor().data().setValue(0, Wire_L1, 230.0f);
        live.measurements().data().setValue(0, 0, 230.0f);
        live.timePlot().data(Wire_L2).append(1.0f, 2.0f);
        live.waveforms().data(Wire_N).setFrequency(50.0);
        live.harmonics().user(Wire_L1).setUnit(1);
        live.statusData().setText(0, QStringLiteral("meter"));

        live.clearData();
        // Cleared values do not share one empty form: the float readings become NaN, which needs
        // std::isnan because NaN equals nothing, the time plot loses its points and the frequency
        // returns to 0. Unit and status text stay.
        QVERIFY(std::isnan(live.harmonics().data(Wire_L1).kFactor()));
        QVERIFY(std::isnan(live.phasor().data().value(0, Wire_L1)));
        QVERIFY(std::isnan(live.measurements().data().value(0, 0)));
        QCOMPARE(live.timePlot().data(Wire_L2).count(), 0);
        QCOMPARE(live.waveforms().data(Wire_N).frequency(), 0.0);
        QCOMPARE(live.harmonics().user(Wire_L1).unit(), 1);
        QCOMPARE(live.statusData().text(0), QStringLiteral("meter"));
    }

    void assignUserSettingsCopiesAndSignalsEachGroup()
    {
        Vtl15Cpl edited;
        edited.waveforms().user(Wire_L3).setColor(QColor(Qt::gray), 2);
        // The value comes first and the index second, so this stores scale 0 at index 1.
        // setColor() and setVisible() take their arguments in the same order.
        edited.timePlot().user(Wire_N).setScale(0, 1);
        edited.measurements().user().setVisible(true, 6);
        edited.phasor().user().setAngle(90);
        edited.harmonics().user(Wire_L2).setMode3d(true);
        edited.interharmonics().user(Wire_L1).setUnit(1);
        // This reading is set only to prove that it is not carried over with the settings.
        edited.phasor().data().setValue(0, Wire_L1, 230.0f);

        Vtl15Cpl live;
        QSignalSpy config(&live, &Vtl15Ipg::signalConfigChanged);
        // Every user record signals, changed or not: only L3 of the waveforms was edited, yet all
        // four waveform records count. The sum is 4 * 4 + 2 = 18.
        live.assignUserSettings(edited);
        // Four users each for waveforms, time plot, harmonics and interharmonics, one each for
        // measurements and phasor.
        QCOMPARE(config.count(), 18);
        QCOMPARE(live.waveforms().user(Wire_L3).color(2), QColor(Qt::gray));
        QCOMPARE(live.timePlot().user(Wire_N).scale(1), 0);
        QVERIFY(live.measurements().user().isVisible(6));
        QCOMPARE(live.phasor().user().angle(), 90u);
        QVERIFY(live.harmonics().user(Wire_L2).mode3d());
        QCOMPARE(live.interharmonics().user(Wire_L1).unit(), 1);
        // Live data are not user settings.
        QVERIFY(std::isnan(live.phasor().data().value(0, Wire_L1)));
    }

    void setupRegistersWaveformInformation()
    {
        Vtl15Cpl live;
        // The entries looked up below are registered by this call, so it has to come before any
        // lookup.
        live.setupConnections();
        const Vtl15CpcWaveformConfiguration* configuration =
            Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance();

        const QString timePlot = liveModeVariantName(LiveModeVariant_Timeplot);
        QCOMPARE(configuration->waveformInfos(timePlot).size(), 11);
        // Current of L2: channel 8, measure type 1.
        const Vtl15CmgValueTypeWithUnit currentL2(Vtl15CmgValueType(1, 8, 131), undefinedAveraging,
                                                  0);
        // A lookup without a match gives a null pointer, so the result is tested before it is
        // used.
        QSharedPointer<Vtl15CpcWaveformInfo> info =
            configuration->waveformInfo(timePlot, currentL2);
        QVERIFY(!info.isNull());
        QCOMPARE(info->color(), QColor(255, 127, 127));

        for (int group = 0; group < 7; ++group) {
            QVERIFY(!configuration
                         ->waveformInfo(liveModeVariantName(LiveModeVariant_Measurements),
                                        measurementGroupValueType(group))
                         .isNull());
        }
        for (int type = 0; type < 4; ++type) {
            QVERIFY(!configuration
                         ->waveformInfo(liveModeVariantName(LiveModeVariant_Phasor),
                                        Vtl15CplPhasorUser::valueType(type))
                         .isNull());
        }
        // Setup registers nothing for the harmonics mode, so code looking there must expect an
        // empty list.
        QVERIFY(
            configuration->waveformInfos(liveModeVariantName(LiveModeVariant_Harmonics)).isEmpty());
    }

    void waveformInformationFollowsUsersBothWays()
    {
        // The configuration is a singleton that outlives this object and is shared with the other
        // tests. Entries are fetched after this object's own setup, since the checks below need
        // entries tied to its users.
        Vtl15Cpl live;
        live.setupConnections();
        const QString waveforms = liveModeVariantName(LiveModeVariant_Waveforms);
        // Channels 0 and 4 are two different curves, but both are driven by the user record of L1.
        // That is what lets an edit of one show up in the other.
        const Vtl15CmgValueTypeWithUnit voltageL1(Vtl15CmgValueType(0, 0, 131), undefinedAveraging,
                                                  0);
        const Vtl15CmgValueTypeWithUnit voltageL12(Vtl15CmgValueType(0, 4, 131), undefinedAveraging,
                                                   0);
        QSharedPointer<Vtl15CpcWaveformInfo> phase =
            Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance()->waveformInfo(waveforms,
                                                                                       voltageL1);
        QSharedPointer<Vtl15CpcWaveformInfo> line =
            Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance()->waveformInfo(waveforms,
                                                                                       voltageL12);
        QVERIFY(!phase.isNull() && !line.isNull());

        // A user edit reaches the curves of that wire.
        live.waveforms().user(Wire_L1).setVisible(false, 0);
        QVERIFY(!phase->isVisible() && !line->isVisible());

        // A view's edit of one curve reaches the user, and from there the wire's other curve.
        QSignalSpy config(&live, &Vtl15Ipg::signalConfigChanged);
        // The colour goes from this entry to the user of L1 and from there to the other curve. The
        // write back to the entries must not count as another edit, so the whole round trip gives
        // one configuration signal.
        line->setColor(QColor(Qt::darkGreen));
        QCOMPARE(live.waveforms().user(Wire_L1).color(0), QColor(Qt::darkGreen));
        QCOMPARE(phase->color(), QColor(Qt::darkGreen));
        QCOMPARE(config.count(), 1);

        // The phasor angle type shows only when voltage and current are shown.
        QSharedPointer<Vtl15CpcWaveformInfo> angle =
            Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance()->waveformInfo(
                liveModeVariantName(LiveModeVariant_Phasor), Vtl15CplPhasorUser::valueType(2));
        // Hiding the voltage hides the angle entry but leaves the flag at index 1 set. Showing the
        // voltage again is therefore enough to bring the angle back.
        live.phasor().user().setVisible(false, 0);
        QVERIFY(!angle->isVisible());
        QVERIFY(live.phasor().user().isVisible(1));
        live.phasor().user().setVisible(true, 0);
        QVERIFY(angle->isVisible());
    }

    // The angle entry shows a derived visibility (voltage, current and angle all on): a view's
    // edit of that entry writes back only what the view changed, so hiding the voltage and then
    // renaming the angle neither clears the angle's own flag nor signals.
    void phasorViewEditsKeepTheAngleFlag()
    {
        Vtl15CplPhasor phasor;
        phasor.setupConnections();
        Vtl15CplPhasorUser& user = phasor.user();
        // The entries are taken from the phasor's own list by index, without a lookup in the
        // shared configuration.
        const QSharedPointer<Vtl15CpcWaveformInfo> voltage =
            phasor.typeInfos().at(Vtl15CplPhasorUser::Index_Voltage);
        const QSharedPointer<Vtl15CpcWaveformInfo> angle =
            phasor.typeInfos().at(Vtl15CplPhasorUser::Index_Angle);
        QSignalSpy config(&user, &Vtl15Ipg::signalConfigChanged);

        // One signal covers both effects: the voltage flag is cleared, and the angle entry turns
        // invisible as a consequence, with its own flag untouched.
        voltage->setVisible(false);
        QVERIFY(!user.isVisible(Vtl15CplPhasorUser::Index_Voltage));
        QVERIFY(!angle->isVisible());
        QCOMPARE(config.count(), 1);

        // Neither the name nor the line width is written to the user settings, so the count stays
        // at 1. Copying the whole entry back would store its derived false as the angle flag.
        angle->setName(QStringLiteral("Power factor"));
        angle->setLineWidth(3);
        QCOMPARE(config.count(), 1);
        // The angle was never drawn, so showing its entry stores nothing new and the entry goes
        // back to what is drawn.
        angle->setVisible(true);
        QCOMPARE(config.count(), 1);
        QVERIFY(!angle->isVisible());

        // Only the voltage is switched on here. The angle reappears because its flag survived the
        // edits above, which shows that none of them wrote the derived state back.
        voltage->setVisible(true);
        QCOMPARE(config.count(), 2);
        QVERIFY(user.isVisible(Vtl15CplPhasorUser::Index_Angle));
        QVERIFY(angle->isVisible());

        // A colour edit writes the colour alone; hiding a drawn angle clears its flag.
        angle->setColor(QColor(Qt::magenta));
        QCOMPARE(user.color(Vtl15CplPhasorUser::Index_Angle), QColor(Qt::magenta));
        QCOMPARE(config.count(), 3);
        // The angle is drawn at this point, so hiding it is a real change and clears its own flag,
        // leaving the voltage on. The four signals are voltage off, voltage on, colour and angle
        // off.
        angle->setVisible(false);
        QVERIFY(!user.isVisible(Vtl15CplPhasorUser::Index_Angle));
        QVERIFY(user.isVisible(Vtl15CplPhasorUser::Index_Voltage));
        QCOMPARE(config.count(), 4);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Cpl)
#include "tst_vtl15cpl.moc"
