// ctest-labels: gui
// The live harmonics and interharmonics views and their tabs, offscreen over the live-mode
// presentation: which series the graph gets for the current wire and its settings, when it gets
// them again, the voltage-limits series, the context menus, the nominal scales, the extra strip
// entries and their names, and the tab's choices of measurement (by firmware), reference and unit.
#include "FakeRecordingAnalyzer.h"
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
#include <QtWidgets/QMenu>

#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

// Dereferences the presenter's live mode without a check, so it has to exist before the first
// call. The object is shared by the whole program, which means that what one test writes through
// it is still there for the next.
Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

// Returns a reference into the shared live mode, so each setter called on the result changes what
// the views read at their next update. The settings are held per wire: a change on Wire_L1 leaves
// Wire_N as it was.
Vtl15CplHarmonicsUser& harmonicsUser(Wire wire)
{
    return live().harmonics().user(wire);
}

// Looks up the current point anew on each call. PointAnalyzer calls it once to set the fake and
// again to restore, so the current point must not change in between, or the former analyzer would
// land on another point.
Vtl15CpsGeneral& pointGeneral()
{
    Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    return settings.measurementPoint(live().statusData().currentPoint()).general();
}

// A fake analyzer on the current point for the life of the object; the point gets its former
// analyzer back however the test ends.
struct PointAnalyzer
{
    // A member, so it is destroyed only after the destructor body has run. By then the point has
    // its former analyzer back and no longer refers to this one.
    FakeRecordingAnalyzer analyzer;
    // Not owned, only remembered for the destructor. It may be null, and is then handed back as
    // null.
    const Vtl15IpsAnalyzerCapabilities* previous = nullptr;

    // The initialiser reads the former analyzer before the body replaces it. Moving that read into
    // the body after setAnalyzer() would make the object remember its own fake.
    PointAnalyzer()
        : previous(pointGeneral().analyzer())
    {
        pointGeneral().setAnalyzer(&analyzer);
    }
    // Puts back the analyzer and switches the N current calculation off. The mains type, clamps
    // and nominal voltage a test has set stay on the point, so a test that depends on them has to
    // set them itself.
    ~PointAnalyzer()
    {
        pointGeneral().setNCurrentCalculationEnabled(false);
        pointGeneral().setAnalyzer(previous);
    }
    // A copy would carry the same previous pointer, and its destructor would take the fake off the
    // point while the original object still relies on it.
    PointAnalyzer(const PointAnalyzer&) = delete;
    PointAnalyzer& operator=(const PointAnalyzer&) = delete;
};

// Measure type, channel, value and unit of each key, as "15 0 130 0".
QStringList rows(const QList<Vtl15CmgValueTypeWithUnit>& series)
{
    // The order of the series is kept, so comparing two lists checks the sequence as well as the
    // content, and a failed comparison prints readable text.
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

// The tests share one live mode and one set of point settings. They stay independent because
// init() resets the harmonics settings and because anything else a test changes is set by that
// test or restored by it.
class TstLiveHarmonicsViews : public QObject
{
    Q_OBJECT

private slots:
    // The model has to be in place before a view is built, so it is installed once ahead of all
    // tests. cleanupTestCase() takes it out again with a null pointer.
    void initTestCase() { LiveGraphModel::install(&live()); }
    void cleanupTestCase() { LiveGraphModel::install(nullptr); }

    // Qt Test runs this before each test function and again before each data row. Without it, a
    // table mode or unit left by one row would change the series expected in the next.
    void init()
    {
        live().harmonics().setCurrentWire(Wire_L1);
        // N is included although several tests enable only L1 to L3, since the tabs write their
        // choices to all four wires.
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            harmonicsUser(wire).setTableMode(0);
            harmonicsUser(wire).setUnit(0);
            harmonicsUser(wire).setChartMode(0);
            harmonicsUser(wire).setMode3d(false);
        }
    }

    // Drives a single view through a chain of settings. Each step changes one or two settings,
    // calls updateAll() to make the view read them, and then compares series(); the steps build on
    // each other, so their order matters.
    void seriesFollowTheWireAndItsSettings()
    {
        Vtl15CwvHarmonics view;
        view.resize(600, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateAll();
        // Voltage harmonics (15) on channel 0 and current harmonics (16) on channel 7, with a last
        // field of 0 for absolute values. For N, further down, both channels are higher by 3: 3
        // and 10.
        QCOMPARE(rows(view.series()),
                 (QStringList{QStringLiteral("15 0 130 0"), QStringLiteral("16 7 130 0")}));

        // Percent of the RMS value, with the voltage limits asked for: a third series.
        harmonicsUser(Wire_L1).setUnit(1);
        // Unit 1 and chart mode 1 together turn the last field of both harmonics rows from 0 into
        // 2.
        harmonicsUser(Wire_L1).setChartMode(1);
        // The action stays checked for the rest of the test. When the third series disappears in
        // later steps, the settings must be the cause and not the action.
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
        // Taken back before the next step; otherwise the 3-D view alone would explain the missing
        // limits there and the check on absolute values would prove nothing.
        harmonicsUser(Wire_L1).setMode3d(false);
        // Nor do absolute values, the limits being a share of the fundamental.
        harmonicsUser(Wire_L1).setUnit(0);
        view.updateAll();
        QCOMPARE(rows(view.series()),
                 (QStringList{QStringLiteral("15 0 130 0"), QStringLiteral("16 7 130 0")}));
        // Set back to percent on purpose. The powers below are still expected with a last field of
        // 0, which shows that the table mode overrides the stored unit.
        harmonicsUser(Wire_L1).setUnit(1);

        // Harmonics powers: absolute values, no limits offered.
        harmonicsUser(Wire_L1).setTableMode(1);
        view.updateAll();
        QCOMPARE(rows(view.series()),
                 (QStringList{QStringLiteral("18 7 130 0"), QStringLiteral("19 7 130 0")}));
        // Checked apart from the enabled state, because a disabled action also ignores its
        // shortcut, while a hidden one is merely absent from the menu.
        QVERIFY(!view.voltageLimitsAction()->isVisible());
        QVERIFY(!view.voltageLimitsAction()->isEnabled());

        // N: the neutral channels.
        harmonicsUser(Wire_N).setTableMode(0);
        // L1 still has table mode 1 and unit 1 at this point. N is expected with harmonics in
        // absolute values, so the view must take the settings of the current wire and not those
        // last used.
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
        // Held by value, so the list still has the earlier models after the second update and can
        // be compared with the new one.
        const auto before = view.graph()->plotModels();
        // An empty list would make the size comparison meaningless and the call of front()
        // undefined.
        QVERIFY(!before.empty());
        view.updateAll();
        // The same plot models: the graph did not get its series again.
        QCOMPARE(view.graph()->plotModels().size(), before.size());
        QVERIFY(view.graph()->plotModels().front() == before.front());
    }

    // The plot's context menu of the harmonics view and the tables' one, with their texts,
    // shortcuts and check states; a Linux meter starts with the first harmonic hidden.
    void contextMenus_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("firstHidden");
        QTest::newRow("R35") << "OQT-R35" << false;
        QTest::newRow("R57") << "OQT-R57" << true;
    }
    void contextMenus()
    {
        QFETCH(QString, module);
        QFETCH(bool, firstHidden);
        installProgramModels(false);
        // A copy of the present unit, needed because the setter below replaces it for the whole
        // program.
        const Vtl15CmgAnalyzerUnit before = Vtl15CagUnitsTransfer::instance()->presentUnit();
        const Vtl15Imd medium(module, QStringLiteral("PA0001"), QStringLiteral("HWa"),
                              QStringLiteral("1.50"), module, QString(), Vtl15Imd::Medium_Usb);
        // Checked before the unit is replaced, so a medium that fails to parse ends the test with
        // the present unit untouched.
        QVERIFY(medium.isValid());
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(medium, QVariant(QStringLiteral("000"))));
        // Only the constructor runs while the test unit is present. The former unit comes back
        // right after it, so a comparison failing further down cannot leak the unit into other
        // tests; the menu states must therefore be settled during construction.
        Vtl15CwvHarmonics view;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(before);

        // Text, shortcut, checkable, checked.
        auto row = [](const QAction* action) {
            // The strings are passed in a single arg() call, which replaces all places in one
            // pass. A percent sign inside an action's text would therefore not be taken for a
            // further place.
            return QStringLiteral("%1|%2|%3|%4")
                .arg(action->text(), action->shortcut().toString(),
                     QString::number(action->isCheckable()), QString::number(action->isChecked()));
        };
        const QList<QAction*> plotActions = view.plot()->actions();
        QCOMPARE(view.plot()->contextMenuPolicy(), Qt::ActionsContextMenu);
        // Two submenus followed by one plain checkable action. The positions count, as the loops
        // below open the menus of entries 0 and 1.
        QCOMPARE(plotActions.size(), 3);
        QCOMPARE(plotActions.at(0)->text(), QStringLiteral("Voltage"));
        QCOMPARE(plotActions.at(1)->text(), QStringLiteral("Current"));
        QCOMPARE(row(plotActions.at(2)),
                 QStringLiteral("Hide first harmonic|Alt+Shift+1|1|%1").arg(int(firstHidden)));
        QStringList voltage;
        for (const QAction* action : plotActions.at(0)->menu()->actions())
            voltage << row(action);
        QCOMPARE(voltage,
                 (QStringList{QStringLiteral("Set scale according to nominal|Alt+N|1|0"),
                              QStringLiteral("Set scale automatically|Alt+A|1|1"),
                              QStringLiteral("Voltage limits|Alt+L|1|0")}));
        QStringList current;
        for (const QAction* action : plotActions.at(1)->menu()->actions())
            current << row(action);
        QCOMPARE(current,
                 (QStringList{QStringLiteral("Set scale according to probes range|Alt+Shift+N|1|0"),
                              QStringLiteral("Set scale automatically|Alt+Shift+A|1|1")}));
        QCOMPARE(view.tables()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(view.tables()->actions().size(), 1);
        // The two bars in a row stand for an empty shortcut field: this action has none.
        QCOMPARE(row(view.tables()->actions().at(0)), QStringLiteral("Hold first harmonic||1|1"));
    }

    // The nominal scales of both views at a point of 230 V: 1.1 x the nominal voltage (phase to
    // phase without a neutral) and the probes' nominal current, each range from 0; the automatic
    // scale afterwards keeps the stored range.
    void nominalScales_data()
    {
        QTest::addColumn<bool>("interharmonics");
        QTest::addColumn<bool>("voltage");
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("clamps");
        QTest::addColumn<int>("measureType");
        QTest::addColumn<double>("maximum");
        // The voltage maximum is 1.1 x 230 = 253.
        QTest::newRow("harmonics U, wye 230 V") << false << true << 3 << 1 << 15 << 253.0;
        // The point is still set to 230 V here. The expected 440 is 1.1 x 400, the rounded
        // phase-to-phase voltage; the exact 230 x 1.732 would give about 438.2 and fail.
        QTest::newRow("harmonics U, delta 400 V") << false << true << 4 << 1 << 15 << 440.0;
        // The current maximum is the probes' nominal value without the factor 1.1: 100 for clamps
        // 5, and 1000 for clamps 2 in the last row.
        QTest::newRow("harmonics I, K-45 100 A") << false << false << 3 << 5 << 16 << 100.0;
        QTest::newRow("interharmonics U, wye 230 V") << true << true << 3 << 1 << 29 << 253.0;
        QTest::newRow("interharmonics I, K-12 1000 A") << true << false << 3 << 2 << 30 << 1000.0;
    }
    void nominalScales()
    {
        QFETCH(bool, interharmonics);
        QFETCH(bool, voltage);
        QFETCH(int, mains);
        QFETCH(int, clamps);
        QFETCH(int, measureType);
        QFETCH(double, maximum);
        // Declared ahead of the view, so it is destroyed after it. The view never outlives the
        // analyzer its point refers to.
        PointAnalyzer fake;
        fake.analyzer.clamps = {0, 1, 2, 5};
        Vtl15CpsGeneral& general = pointGeneral();
        general.setMainsType(quint8(mains));
        general.setNominalVoltage(230);
        general.setClampsType(quint8(clamps));

        // Both kinds of view are owned through their common base. The plot is fetched from the
        // concrete type first and stays valid only as long as the view does.
        std::unique_ptr<Vtl15IwvLivemode> view;
        Vtl15CwgpCompositePlot* plot = nullptr;
        if (interharmonics) {
            auto* inter = new Vtl15CwvInterharmonics;
            plot = inter->plot();
            view.reset(inter);
        } else {
            auto* harmonics = new Vtl15CwvHarmonics;
            plot = harmonics->plot();
            view.reset(harmonics);
        }
        view->resize(600, 500);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->updateAll();
        // The scale menu of the quantity: nominal first, automatic second.
        QMenu* menu = nullptr;
        // Matching by text picks the submenu of the wanted quantity and passes over the plain
        // action for the first harmonic, which has another text.
        for (QAction* action : plot->actions()) {
            if (action->text() == (voltage ? QStringLiteral("Voltage") : QStringLiteral("Current")))
                menu = action->menu();
        }
        QVERIFY(menu);
        QAction* nominal = menu->actions().at(0);
        QAction* automatic = menu->actions().at(1);
        QCOMPARE(nominal->text(),
                 voltage ? QStringLiteral("Set scale according to nominal")
                         : QStringLiteral("Set scale according to probes range"));
        QVERIFY(automatic->isChecked());

        // trigger() acts like a click by the user, so the handler runs as well as the check mark
        // changing. The two scale actions exclude each other, as the next checks show.
        nominal->trigger();
        QVERIFY(nominal->isChecked());
        QVERIFY(!automatic->isChecked());
        int seen = 0;
        for (Vtl15CmgrVerticalRange* range : plot->graph()->verticalRangeCommander()->ranges()) {
            // Skips ranges without a waveform and those of the other quantity. In a voltage row
            // with measure type 15, for example, the current range 16 is passed over, since its
            // scale has its own menu.
            if (!range->waveform() || int(range->valueType().measureType()) != measureType)
                continue;
            ++seen;
            QVERIFY(!range->isAutoScale());
            // QCOMPARE on doubles is relative, and against 0.0 this leaves no tolerance at all.
            // The maximum below may differ by a rounding error, as 1.1 x 230 can.
            QCOMPARE(range->range().from(), 0.0);
            QCOMPARE(range->range().to(), maximum);
        }
        // Without this count the loop would also pass when no range matched. Exactly one range per
        // quantity is expected.
        QCOMPARE(seen, 1);

        automatic->trigger();
        QVERIFY(automatic->isChecked());
        QVERIFY(!nominal->isChecked());
        for (Vtl15CmgrVerticalRange* range : plot->graph()->verticalRangeCommander()->ranges()) {
            if (!range->waveform() || int(range->valueType().measureType()) != measureType)
                continue;
            QVERIFY(range->isAutoScale());
            QCOMPARE(range->range().to(), maximum);
        }
    }

    // The names of the extra strip entries; on a calculated N current they carry the marker.
    void additionalButtonNames_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("wire");
        QTest::addColumn<bool>("calculatedN");
        QTest::addColumn<QString>("name");
        // The letter phi is written as an escape, which keeps the source plain ASCII, and the
        // subscripts are rich-text tags that belong to the name.
        QTest::newRow("cos phi") << 9 << int(Wire_L1) << false
                                 << QStringLiteral("cos(\u03c6)<sub>U, I</sub>");
        QTest::newRow("phi U I") << 17 << int(Wire_L2) << false
                                 << QStringLiteral("\u03c6<sub>U, I</sub>");
        QTest::newRow("phi U") << 224 << int(Wire_L3) << false
                               << QStringLiteral("\u03c6<sub>U</sub>");
        // The only row that expects the asterisk. It takes both the N wire and a calculated N
        // current: the next two rows each lack one of these and get the plain name.
        QTest::newRow("phi I on calculated N")
            << 225 << int(Wire_N) << true << QStringLiteral("\u03c6<sub>I</sub>*");
        QTest::newRow("coefficients on measured N")
            << 24 << int(Wire_N) << false << QStringLiteral("Coefficients");
        QTest::newRow("calculated N current, wire L1")
            << 24 << int(Wire_L1) << true << QStringLiteral("Coefficients");
        // Measure type 16 has no strip entry even where the marker would apply. QString compares
        // null and empty as equal, so either result passes.
        QTest::newRow("no entry") << 16 << int(Wire_N) << true << QString();
    }
    void additionalButtonNames()
    {
        QFETCH(int, measureType);
        QFETCH(int, wire);
        QFETCH(bool, calculatedN);
        // Unused by name, but its constructor puts the fake on the point and its destructor takes
        // it off again at the end of the row.
        const PointAnalyzer fake;
        Vtl15CpsGeneral& general = pointGeneral();
        general.setMainsType(3);
        general.setClampsType(1);
        general.setNCurrentEnabled(true);
        general.setNCurrentCalculationEnabled(calculatedN);
        // Confirms that the point accepted the flag, so a wrong name below cannot stem from a
        // refused setting.
        QCOMPARE(general.isNCurrentCalculationEnabled(), calculatedN);
        live().harmonics().setCurrentWire(Wire(wire));
        // A static function called without a view: the wire and the N current calculation reach it
        // through the shared settings made above, not through arguments.
        QTEST(Vtl15CwvHarmonics::additionalButtonName(measureType), "name");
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
        // The colour is stored for L1 because init() made that the current wire.
        QCOMPARE(harmonicsUser(Wire_L1).wireColor(9), QColor(1, 2, 3));
    }

    void angleEntriesFollowTheFirmware_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QList<quint8>>("entries");
        const QList<quint8> plain{9, 17, 24};
        // The two additional keys are the angles of voltage (224) and current (225).
        const QList<quint8> withAngles{9, 17, 24, 224, 225};
        // This row and the next lie on either side of the minimum, 1.30 and 1.31, so they pin the
        // comparison as "at least".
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
        // Built while the test unit is present, and the former unit returns before show() and
        // updateAll(). The entries checked at the end must therefore rest on what the constructor
        // took from the unit.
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
        // The constructor alone builds nothing; the contents come with the first showing. The
        // combo boxes are therefore used only after the window is exposed.
        QVERIFY(!tab.isBuilt());
        tab.resize(900, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(tab.isBuilt());
        // No analyzer: no harmonics-power firmware, one choice, nothing to choose.
        QCOMPARE(tab.measurementCombo()->count(), 1);
        QVERIFY(!tab.measurementCombo()->isEnabled());

        // The unit combo runs against the stored values: index 0 stores unit 1, the percentages,
        // while index 1 is the entry for volts and amperes, stored as 0.
        tab.unitCombo()->setCurrentIndex(0);
        // N gets the unit too, although only L1 to L3 were enabled above.
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            QCOMPARE(harmonicsUser(wire).unit(), 1);
        tab.calculationsCombo()->setCurrentIndex(1);
        QCOMPARE(harmonicsUser(Wire_N).chartMode(), 1);

        // Harmonics powers (as the settings say) disable the reference and the unit.
        harmonicsUser(live().harmonics().currentWire()).setTableMode(1);
        // The table mode was written straight into the settings, past the tab's own combo, so the
        // tab has to read it back before its combos can follow.
        tab.updateView();
        QVERIFY(!tab.calculationsCombo()->isEnabled());
        QVERIFY(!tab.unitCombo()->isEnabled());

        // Re-texting changes no setting.
        QSignalSpy changed(tab.unitCombo(), SIGNAL(currentIndexChanged(int)));
        // The spy was created just before this call, so the index changes made earlier in the test
        // are not counted.
        tab.retranslate();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(tab.unitCombo()->itemText(1), QStringLiteral("[V], [A]"));
    }

    // "Harmonics power" is offered from the model's minimum firmware on; alone, "Voltage, current"
    // leaves nothing to choose.
    void measurementChoicesFollowTheFirmware_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("items");
        const QStringList both{QStringLiteral("Voltage, current"),
                               QStringLiteral("Harmonics power")};
        const QStringList voltageCurrent{QStringLiteral("Voltage, current")};
        QTest::newRow("R35 any firmware") << "OQT-R35"
                                          << "1.00" << both;
        // Rows for 1.16 and 1.17 enclose the minimum of this model. The R18 row shows that the
        // limit belongs to the model: 1.30 is higher, yet the choice is not offered there.
        QTest::newRow("R57 below 1.17") << "OQT-R57"
                                        << "1.16" << voltageCurrent;
        QTest::newRow("R57 at 1.17") << "OQT-R57"
                                     << "1.17" << both;
        QTest::newRow("R18 never") << "OQT-R18"
                                   << "1.30" << voltageCurrent;
        QTest::newRow("R26 always") << "OQT-R26"
                                    << "FW1.20" << both;
    }
    void measurementChoicesFollowTheFirmware()
    {
        QFETCH(QString, module);
        QFETCH(QString, firmware);
        QFETCH(QStringList, items);
        installProgramModels(false);
        live().harmonics().setHarmonicsWires(Wire_L1 | Wire_L2 | Wire_L3, true);
        live().harmonics().setPowerWires(Wire_L1 | Wire_L2 | Wire_L3, true);
        const Vtl15CmgAnalyzerUnit before = Vtl15CagUnitsTransfer::instance()->presentUnit();
        const Vtl15Imd medium(module, QStringLiteral("PA0001"), QStringLiteral("HWa"), firmware,
                              module, QString(), Vtl15Imd::Medium_Usb);
        QVERIFY(medium.isValid());
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(medium, QVariant(QStringLiteral("000"))));
        // Starts all wires on harmonics powers, so the 0 read back further down can only have been
        // written by the tab.
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            harmonicsUser(wire).setTableMode(1);
        Vtl15CwwHarmonics tab;
        tab.resize(900, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        // Restored later than in the view tests, because the tab is built when shown and not in
        // its constructor. The unit has to stay present until the window is exposed.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(before);
        QStringList shown;
        for (int i = 0; i < tab.measurementCombo()->count(); ++i)
            shown << tab.measurementCombo()->itemText(i);
        QCOMPARE(shown, items);
        // The combo is enabled only when there is more than one entry, so a lone choice is shown
        // but cannot be opened.
        QCOMPARE(tab.measurementCombo()->isEnabled(), items.size() > 1);
        // Every update of the wires selects "Voltage, current" for all four wires.
        QCOMPARE(tab.measurementCombo()->currentIndex(), 0);
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            QCOMPARE(harmonicsUser(wire).tableMode(), 0);
        if (items.size() > 1) {
            // Here the index equals the stored table mode, 1 for 1, unlike in the unit combo. The
            // choice reaches all four wires, N included.
            tab.measurementCombo()->setCurrentIndex(1);
            for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
                QCOMPARE(harmonicsUser(wire).tableMode(), 1);
        }
    }

    // init() resets only the harmonics settings, so this test chooses unit and reference itself
    // through the tab's combos.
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
        // The channels are those of the harmonics on L1, 0 and 7, and the last field is again 2
        // for percentages of the RMS value; only the measure types differ, 29 and 30.
        QCOMPARE(rows(tab.view()->series()),
                 (QStringList{QStringLiteral("29 0 130 2"), QStringLiteral("30 7 130 2")}));
        // A widget has a practically unlimited maximum height by default, so this passes only if a
        // limit was set on the tables.
        QVERIFY(tab.view()->tables()->maximumHeight() <= 140);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after the class; without it the meta-object code would be missing at link time.
VTL_TEST_MAIN(TstLiveHarmonicsViews)
#include "tst_liveharmonicsviews.moc"
