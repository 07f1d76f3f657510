// ctest-labels: gui
// The live harmonics and interharmonics views and their tabs, offscreen over the live-mode
// presentation: which series the graph gets for the current wire and its settings, when it gets
// them again, the voltage-limits series, the nominal scale, the extra strip entries, and the tab's
// choices of measurement, reference and unit.
#include "LiveGraphModel.h"
#include "ModelModules.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15CwpTableInterharmonics.h"
#include "Vtl15CwvHarmonics.h"
#include "Vtl15CwvInterharmonics.h"
#include "Vtl15CwwHarmonics.h"
#include "Vtl15CwwInterharmonics.h"
#include "Vtl15Imd.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>

#include <cmath>

using namespace Vtl15;

namespace {

Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

Vtl15CplHarmonicsUser& harmonicsUser(Wire wire)
{
    return live().harmonics().user(wire);
}

Vtl15CpsGeneral& pointGeneral()
{
    Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    return settings.measurementPoint(live().statusData().currentPoint()).general();
}

// Measure type, channel, value and unit of each key, as "15 0 130 0".
QStringList rows(const QList<Vtl15CmgValueTypeWithUnit>& series)
{
    QStringList result;
    for (const Vtl15CmgValueTypeWithUnit& key : series)
        result.append(QStringLiteral("%1 %2 %3 %4")
                          .arg(int(key.valueType().measureType()))
                          .arg(int(key.valueType().channel()))
                          .arg(int(key.valueType().value()))
                          .arg(int(key.unit())));
    return result;
}

} // namespace

class TstLiveHarmonicsViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LiveGraphModel::install(&live()); }
    void cleanupTestCase() { LiveGraphModel::install(nullptr); }

    void init()
    {
        live().harmonics().setCurrentWire(Wire_L1);
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            harmonicsUser(wire).setTableMode(0);
            harmonicsUser(wire).setUnit(0);
            harmonicsUser(wire).setChartMode(0);
            harmonicsUser(wire).setMode3d(false);
        }
    }

    void seriesFollowTheWireAndItsSettings()
    {
        Vtl15CwvHarmonics view;
        view.resize(600, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateAll();
        QCOMPARE(rows(view.series()),
                 (QStringList{QStringLiteral("15 0 130 0"), QStringLiteral("16 7 130 0")}));

        // Percent of the RMS value, with the voltage limits asked for: a third series.
        harmonicsUser(Wire_L1).setUnit(1);
        harmonicsUser(Wire_L1).setChartMode(1);
        view.voltageLimitsAction()->setChecked(true);
        view.updateAll();
        QCOMPARE(rows(view.series()),
                 (QStringList{QStringLiteral("15 0 130 2"), QStringLiteral("16 7 130 2"),
                              QStringLiteral("15 0 251 1")}));
        QVERIFY(view.voltageLimitsAction()->isVisible());
        // The 3-D view draws no limits.
        harmonicsUser(Wire_L1).setMode3d(true);
        view.updateAll();
        QCOMPARE(view.series().size(), 2);
        harmonicsUser(Wire_L1).setMode3d(false);

        // Harmonics powers: absolute values, no limits offered.
        harmonicsUser(Wire_L1).setTableMode(1);
        view.updateAll();
        QCOMPARE(rows(view.series()),
                 (QStringList{QStringLiteral("18 7 130 0"), QStringLiteral("19 7 130 0")}));
        QVERIFY(!view.voltageLimitsAction()->isVisible());
        QVERIFY(!view.voltageLimitsAction()->isEnabled());

        // N: the neutral channels.
        harmonicsUser(Wire_N).setTableMode(0);
        live().harmonics().setCurrentWire(Wire_N);
        view.updateAll();
        QCOMPARE(rows(view.series()),
                 (QStringList{QStringLiteral("15 3 130 0"), QStringLiteral("16 10 130 0")}));
    }

    void unchangedSettingsLeaveTheGraphAlone()
    {
        Vtl15CwvHarmonics view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateAll();
        const auto before = view.graph()->plotModels();
        QVERIFY(!before.empty());
        view.updateAll();
        // The same plot models: the graph did not get its series again.
        QCOMPARE(view.graph()->plotModels().size(), before.size());
        QVERIFY(view.graph()->plotModels().front() == before.front());
    }

    void nominalScaleStartsAtZero()
    {
        pointGeneral().setMainsType(3);
        Vtl15CwvHarmonics view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateAll();
        const double nominal = pointGeneral().effectiveNominalVoltage(true) * 1.1;
        view.slotScaleVoltageToNominal();
        bool seen = false;
        for (Vtl15CmgrVerticalRange* range : view.graph()->verticalRangeCommander()->ranges()) {
            if (!range->waveform() || int(range->valueType().measureType()) != 15)
                continue;
            seen = true;
            QVERIFY(!range->isAutoScale());
            QCOMPARE(range->range().from(), 0.0);
            QCOMPARE(range->range().to(), nominal);
        }
        QVERIFY(seen);
        view.slotScaleVoltageAuto();
        for (Vtl15CmgrVerticalRange* range : view.graph()->verticalRangeCommander()->ranges()) {
            if (range->waveform() && int(range->valueType().measureType()) == 15)
                QVERIFY(range->isAutoScale());
        }
    }

    void extraEntriesWithoutAngleFirmware()
    {
        // No analyzer is connected here, so the phase-angle entries are not offered.
        Vtl15CwvHarmonics view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateAll();
        QCOMPARE(view.additionalButtons().keys(), (QList<quint8>{9, 17, 24}));
        QCOMPARE(view.additionalButtons().value(24)->name(), QStringLiteral("Coefficients"));
        // A colour chosen on the strip goes into the user settings.
        view.additionalButtons().value(9)->setColor(QColor(1, 2, 3));
        QCOMPARE(harmonicsUser(Wire_L1).wireColor(9), QColor(1, 2, 3));
    }

    void angleEntriesFollowTheFirmware_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QList<quint8>>("entries");
        const QList<quint8> plain{9, 17, 24};
        const QList<quint8> withAngles{9, 17, 24, 224, 225};
        QTest::newRow("R35 below 1.31") << "OQT-R35"
                                        << "1.30" << plain;
        QTest::newRow("R35 at 1.31") << "OQT-R35"
                                     << "1.31" << withAngles;
        QTest::newRow("R18 never") << "OQT-R18"
                                   << "1.30" << plain;
        // The family's minimum "FW9.99" reads as no version at all, which every firmware reaches.
        QTest::newRow("R26 always") << "OQT-R26"
                                    << "FW1.20" << withAngles;
    }
    void angleEntriesFollowTheFirmware()
    {
        QFETCH(QString, module);
        QFETCH(QString, firmware);
        QFETCH(QList<quint8>, entries);
        installProgramModels(false);
        const Vtl15CmgAnalyzerUnit before = Vtl15CagUnitsTransfer::instance()->presentUnit();
        const Vtl15Imd medium(module, QStringLiteral("PA0001"), QStringLiteral("HWa"), firmware,
                              module, QString(), Vtl15Imd::Medium_Usb);
        QVERIFY(medium.isValid());
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(medium, QVariant(QStringLiteral("000"))));
        Vtl15CwvHarmonics view;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(before);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateAll();
        QCOMPARE(view.additionalButtons().keys(), entries);
    }

    void harmonicsTabChoices()
    {
        live().harmonics().setHarmonicsWires(Wire_L1 | Wire_L2 | Wire_L3, true);
        live().harmonics().setPowerWires(Wire_L1 | Wire_L2 | Wire_L3, true);
        Vtl15CwwHarmonics tab;
        QVERIFY(!tab.isBuilt());
        tab.resize(900, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(tab.isBuilt());
        // No analyzer: no harmonics-power firmware, one choice, nothing to choose.
        QCOMPARE(tab.measurementCombo()->count(), 1);
        QVERIFY(!tab.measurementCombo()->isEnabled());

        tab.unitCombo()->setCurrentIndex(0);
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            QCOMPARE(harmonicsUser(wire).unit(), 1);
        tab.calculationsCombo()->setCurrentIndex(1);
        QCOMPARE(harmonicsUser(Wire_N).chartMode(), 1);

        // Harmonics powers (as the settings say) disable the reference and the unit.
        harmonicsUser(live().harmonics().currentWire()).setTableMode(1);
        tab.updateView();
        QVERIFY(!tab.calculationsCombo()->isEnabled());
        QVERIFY(!tab.unitCombo()->isEnabled());

        // Re-texting changes no setting.
        QSignalSpy changed(tab.unitCombo(), SIGNAL(currentIndexChanged(int)));
        tab.retranslate();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(tab.unitCombo()->itemText(1), QStringLiteral("[V], [A]"));
    }

    void interharmonicsViewAndTab()
    {
        live().interharmonics().setWires(Wire_L1 | Wire_L2 | Wire_L3, true);
        Vtl15CwwInterharmonics tab;
        tab.resize(900, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(tab.isBuilt());
        tab.unitCombo()->setCurrentIndex(0);
        tab.calculationsCombo()->setCurrentIndex(1);
        tab.updateView();
        QCOMPARE(rows(tab.view()->series()),
                 (QStringList{QStringLiteral("29 0 130 2"), QStringLiteral("30 7 130 2")}));
        QVERIFY(tab.view()->tables()->maximumHeight() <= 140);
    }
};

VTL_TEST_MAIN(TstLiveHarmonicsViews)
#include "tst_liveharmonicsviews.moc"
