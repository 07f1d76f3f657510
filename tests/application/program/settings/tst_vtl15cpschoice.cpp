/*
 * Runs Qt Test checks on the choice lists, the page menu and the input ranges of Vtl15. In the
 * data-driven tests of lists and menu, a row's values go into a fake analyzer and a
 * Vtl15CpsGeneral, then a Vtl15CpsChoice or Vtl15CpsMenu built on that object is queried and its
 * answer compared with the row. Several tests first read a setting back, so that a wrong list can
 * be told from a setting that was not taken. The range tests need no analyzer, because
 * Vtl15CpsRange is used on its own. Test objects are local to one run of a function, so rows do
 * not influence one another.
 */
#include "VtlTest.h"

#include "FakeGeneralAnalyzer.h"
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CpsChoice.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMenu.h"
#include "Vtl15CpsRange.h"

#include "NormParameters.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

using NP = Norms::NormParameters;

// Serves both as the key under which a norm is added to the fake source and as the name selected
// in the general object. The two uses must stay the same string, or the rows that depend on norm
// parameters would select a norm that was never added.
const QString kNormFile = QStringLiteral("norm.xml");

using RangeGetter = Vtl15::DiscreteRange (Vtl15::Vtl15CpsRange::*)() const;

} // namespace

// Lets a pointer to member function be stored as a test data column. The macro specialises a Qt
// template, so it has to stand at global scope, outside the anonymous namespace, and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(RangeGetter)

// Choice lists, page menu and fixed ranges of a measurement point.
class TstVtl15CpsChoice : public QObject
{
    Q_OBJECT

private slots:
    // The rows vary one input at a time around a common AC list. Types 9 and 16 gain 58 at the
    // front; mains types 1, 3 and 8 gain 480 at the end, while 4, 5 and 7 do not. Frequency code 2
    // on type 9 replaces the whole list with five DC voltages.
    void nominalVoltages_data()
    {
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("mains");
        QTest::addColumn<QList<int>>("expected");
        // Sixteen values shared by the AC rows. List comparison is sensitive to order, so 58 is
        // joined in front and 480 behind to keep the voltages ascending: type 9 with mains 3
        // expects 1 + 16 + 1 = 18 entries.
        const QList<int> ac{64,  110, 115, 120, 127, 133, 220, 230,
                            240, 254, 265, 277, 290, 346, 400, 462};
        QTest::newRow("type 9, 50 Hz") << 9 << 0 << 3 << (QList<int>{58} + ac + QList<int>{480});
        QTest::newRow("type 9, DC") << 9 << 2 << 12 << QList<int>{24, 48, 72, 120, 220};
        QTest::newRow("type 5, mains 5") << 5 << 0 << 5 << ac;
        QTest::newRow("type 5, mains 3") << 5 << 1 << 3 << (ac + QList<int>{480});
        QTest::newRow("type 16, 60 Hz") << 16 << 1 << 3 << (QList<int>{58} + ac + QList<int>{480});
        QTest::newRow("type 9, mains 5") << 9 << 0 << 5 << (QList<int>{58} + ac);
        QTest::newRow("type 5, mains 4") << 5 << 0 << 4 << ac;
        QTest::newRow("type 5, mains 7") << 5 << 0 << 7 << ac;
        QTest::newRow("type 5, mains 8") << 5 << 0 << 8 << (ac + QList<int>{480});
        // The short list of DC voltages belongs to the two DC-capable types only.
        QTest::newRow("type 5, DC code") << 5 << 2 << 1 << (ac + QList<int>{480});
    }

    void nominalVoltages()
    {
        QFETCH(int, analyzerType);
        QFETCH(int, frequency);
        QFETCH(int, mains);
        QFETCH(QList<int>, expected);
        FakeRecordingAnalyzer analyzer;
        analyzer.type = analyzerType;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setNominalFrequency(quint8(frequency));
        general.setMainsType(quint8(mains));
        // Confirms that the mains code was stored as given. Without this, a setter that altered
        // the code would show up as a puzzling voltage mismatch further down.
        QCOMPARE(int(general.mainsType()), mains);
        const Vtl15CpsChoice choice(&general);
        const QList<int> voltages = choice.nominalVoltages();
        QCOMPARE(voltages, expected);
        // Repeats the DC condition independently of the row's list. 277 must occur exactly once in
        // an AC list, which also catches a duplicate, and not at all in the DC list. The row with
        // type 5 and frequency 2 counts as AC here, so it expects one.
        const bool dcList = frequency == 2 && (analyzerType == 9 || analyzerType == 16);
        QCOMPARE(voltages.count(277), dcList ? 0 : 1);
    }

    // Code 2 is the DC choice, the same code that makes isDc() true in menuStartModeAndDc. Among
    // the types tried, 9 and 16 offer it and 5 does not.
    void nominalFrequencies_data()
    {
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<QList<quint8>>("expected");
        QTest::newRow("type 5") << 5 << QList<quint8>{0, 1};
        QTest::newRow("type 9") << 9 << QList<quint8>{0, 1, 2};
        QTest::newRow("type 16") << 16 << QList<quint8>{0, 1, 2};
    }

    void nominalFrequencies()
    {
        QFETCH(int, analyzerType);
        QFETCH(QList<quint8>, expected);
        FakeRecordingAnalyzer analyzer;
        analyzer.type = analyzerType;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        QCOMPARE(Vtl15CpsChoice(&general).nominalFrequencies(), expected);
    }

    // The expected codes run from 1 to one below the averaging code, stop at 6 and are never
    // empty. Code 4 gives 1, 2, 3; code 7 gives 1 to 6, and code 12 is capped at the same six.
    // Code 1 has nothing below it, yet 1 itself is still offered.
    void shortAveragingTimes_data()
    {
        QTest::addColumn<int>("averaging");
        QTest::addColumn<QList<quint8>>("expected");
        QTest::newRow("1 s") << 4 << QList<quint8>{1, 2, 3};
        QTest::newRow("half period") << 1 << QList<quint8>{1};
        QTest::newRow("one period") << 2 << QList<quint8>{1};
        QTest::newRow("200 ms") << 3 << QList<quint8>{1, 2};
        QTest::newRow("10 s, the first past the six") << 7 << QList<quint8>{1, 2, 3, 4, 5, 6};
        QTest::newRow("5 s") << 6 << QList<quint8>{1, 2, 3, 4, 5};
        QTest::newRow("5 min") << 12 << QList<quint8>{1, 2, 3, 4, 5, 6};
    }

    void shortAveragingTimes()
    {
        QFETCH(int, averaging);
        QFETCH(QList<quint8>, expected);
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setAveragingTime(quint8(averaging));
        // The expected list depends on the stored code, so the test first makes sure that the
        // setter kept the row's value.
        QCOMPARE(int(general.averagingTime(0)), averaging);
        QCOMPARE(Vtl15CpsChoice(&general).shortAveragingTimes(), expected);
    }

    // Code 0 means no clamps. It is put ahead of the model's own types, so {1, 2} becomes {0, 1,
    // 2}, but it must not appear twice when the model already lists it. Mains type 6 removes it
    // even if the model offers it.
    void clampsTypes_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<QList<quint8>>("offered");
        QTest::addColumn<QList<quint8>>("expected");
        QTest::newRow("wye") << 3 << QList<quint8>{1, 2} << QList<quint8>{0, 1, 2};
        QTest::newRow("model offers none once") << 3 << QList<quint8>{0, 1} << QList<quint8>{0, 1};
        QTest::newRow("mains 6 needs clamps") << 6 << QList<quint8>{0, 1, 2} << QList<quint8>{1, 2};
    }

    void clampsTypes()
    {
        QFETCH(int, mains);
        QFETCH(QList<quint8>, offered);
        QFETCH(QList<quint8>, expected);
        FakeRecordingAnalyzer analyzer;
        analyzer.clamps = offered;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setMainsType(quint8(mains));
        QCOMPARE(int(general.mainsType()), mains);
        QCOMPARE(Vtl15CpsChoice(&general).clampsTypes(), expected);
    }

    void clampsNormRules_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<QList<int>>("parameters");
        QTest::addColumn<bool>("powerFifteen");
        QTest::addColumn<bool>("tanPhiFifteen");
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("noClamps");
        // These four are passed together. On their own they leave code 0 in the list; they take it
        // away when either of the 15-minute flags is set as well, which is why the set appears in
        // three rows.
        const QList<int> unbalance{NP::UnbalanceNegativePartial, NP::UnbalanceNegativeWeek,
                                   NP::UnbalanceZeroPartial, NP::UnbalanceZeroWeek};
        // All three together rule out recording without clamps. The later row with
        // FrequencyInterval alone still expects code 0, so a check that looked at that one
        // parameter would fail there.
        const QList<int> interval{NP::FrequencyInterval, NP::PstPartial,
                                  NP::VoltageHarmonicsExtendedThresholds};
        // Loads several things that could matter under a norm, namely IEEE519, both 15-minute
        // flags and the Polish country, while the norm itself is off. Code 0 must still be
        // offered, so the en50160 switch has to be decided before the norm's contents.
        QTest::newRow("norm off, Polish norm named")
            << false << QList<int>{NP::IEEE519} << true << true << "pl_PL" << true;
        QTest::newRow("plain EN 50160") << true << QList<int>() << false << false << "" << true;
        QTest::newRow("Polish norm") << true << QList<int>() << false << false << "pl_PL" << false;
        QTest::newRow("micro-installations")
            << true << QList<int>{NP::Microinstallations} << false << false << "" << false;
        QTest::newRow("IEEE 519") << true << QList<int>{NP::IEEE519} << false << false << ""
                                  << false;
        QTest::newRow("frequency interval") << true << interval << false << false << "" << false;
        QTest::newRow("frequency interval alone")
            << true << QList<int>{NP::FrequencyInterval} << false << false << "" << true;
        QTest::newRow("NEC 220.87")
            << true << QList<int>{NP::Nec22087} << false << false << "" << false;
        QTest::newRow("unbalance extended") << true << unbalance << false << false << "" << true;
        QTest::newRow("unbalance extended, 15 min power")
            << true << unbalance << true << false << "" << false;
        QTest::newRow("unbalance extended, 15 min tan phi")
            << true << unbalance << false << true << "" << false;
        // The counterpart of the unbalance rows: both 15-minute flags are set but no parameter is,
        // and code 0 stays. The flags matter in combination, not by themselves.
        QTest::newRow("15 min power alone") << true << QList<int>() << true << true << "" << true;
    }

    // "No clamps" is offered under a norm only when the norm can be recorded without currents.
    void clampsNormRules()
    {
        QFETCH(bool, en50160);
        QFETCH(QList<int>, parameters);
        QFETCH(bool, powerFifteen);
        QFETCH(bool, tanPhiFifteen);
        QFETCH(QString, country);
        QFETCH(bool, noClamps);
        // The norm source and the analyzer are declared ahead of the general object that receives
        // their addresses. Locals are destroyed in reverse order, so both outlive it; keep this
        // order when adding fakes.
        FakeNormSource norms;
        norms.addNorm(kNormFile, parameters, powerFifteen, tanPhiFifteen, country);
        FakeRecordingAnalyzer analyzer;
        // Leaves out 0 on purpose, so that a 0 in the result can come only from the choice
        // object's own rule and not from the model's list.
        analyzer.clamps = {1, 2};
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setNormSource(&norms);
        general.setNormName(kNormFile);
        general.setEn50160(en50160);
        const QList<quint8> expected = noClamps ? QList<quint8>{0, 1, 2} : QList<quint8>{1, 2};
        QCOMPARE(Vtl15CpsChoice(&general).clampsTypes(), expected);
    }

    void modelListsAndSilence()
    {
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        Vtl15CpsChoice choice(&general);
        // The spy is attached before the first query, so the final count of zero covers both
        // handing over the capabilities and reading the lists: neither may announce a data change.
        QSignalSpy spy(&choice, &Vtl15Ipg::signalDataChanged);
        // The general object already has its analyzer here, yet the list is empty. The mains types
        // come from the recording capabilities, which must be given to the choice object
        // separately.
        QCOMPARE(choice.mainsTypes(), QList<quint8>());
        choice.setRecordingCapabilities(&analyzer);
        // The extra parentheses are required: the preprocessor would otherwise split the braced
        // list at its commas and pass QCOMPARE too many arguments.
        QCOMPARE(choice.mainsTypes(), (QList<quint8>{1, 2, 3}));
        QCOMPARE(choice.averagingTimes(), (QList<quint8>{1, 3, 4, 12}));
        QCOMPARE(choice.additionalAveragingTimes(), (QList<quint8>{4, 5}));
        QCOMPARE(choice.startModes(), (QList<quint8>{1, 2, 3}));
        QVERIFY(choice.norms().isEmpty());
        QCOMPARE(spy.count(), 0);
    }

    // Positions in the expected list are item numbers 0 to 5. Without a norm the permission flag
    // has no effect, and half-period averaging turns off items 3 to 5. Under a norm a refused
    // permission leaves item 0 alone enabled.
    void menuItems_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<bool>("pagesPermitted");
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("plain recording")
            << false << 12 << false << QList<bool>{true, true, true, true, true, true};
        QTest::newRow("half period")
            << false << 1 << false << QList<bool>{true, true, true, false, false, false};
        QTest::newRow("norm, pages permitted")
            << true << 12 << true << QList<bool>{true, true, true, true, true, true};
        QTest::newRow("norm, pages not permitted")
            << true << 12 << false << QList<bool>{true, false, false, false, false, false};
    }

    void menuItems()
    {
        QFETCH(bool, en50160);
        QFETCH(int, averaging);
        QFETCH(bool, pagesPermitted);
        QFETCH(QList<bool>, expected);
        FakeRecordingAnalyzer analyzer;
        // Holds as many equal entries as there are items under test, so a row permits or refuses
        // the pages as a whole.
        analyzer.pagesWithNorm = QVector<bool>(6, pagesPermitted).toList();
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setEn50160(en50160);
        general.setAveragingTime(quint8(averaging));
        Vtl15CpsMenu menu(&general);
        menu.setRecordingCapabilities(&analyzer);
        for (int item = 0; item < expected.size(); ++item)
            QCOMPARE(menu.isItemEnabled(item), expected.at(item));
    }

    // The clamps and the averaging pages need a clamps type the model allows.
    void menuNeedsAllowedClamps_data()
    {
        // Set against the matching rows of menuItems, the refused clamps type turns off items 2
        // and 3. With half-period averaging item 3 is off anyway, so the visible difference there
        // is item 2, and items 4 and 5 stay off because of the averaging.
        QTest::addColumn<int>("averaging");
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("plain recording") << 12 << QList<bool>{true, true, false, false, true, true};
        QTest::newRow("half period") << 1 << QList<bool>{true, true, false, false, false, false};
    }

    void menuNeedsAllowedClamps()
    {
        QFETCH(int, averaging);
        QFETCH(QList<bool>, expected);
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setAveragingTime(quint8(averaging));
        general.setClampsType(5);
        // Checks the precondition of the test: type 5 is kept as the current type although the
        // model does not allow it. If the setter fell back to an allowed type, the menu would have
        // nothing to react to.
        QVERIFY(!general.isClampsTypeAllowed());
        Vtl15CpsMenu menu(&general);
        menu.setRecordingCapabilities(&analyzer);
        // The states are gathered first and compared as one list, so every item is queried before
        // a mismatch can end the test function.
        QList<bool> enabled;
        for (int item = 0; item < expected.size(); ++item)
            enabled << menu.isItemEnabled(item);
        QCOMPARE(enabled, expected);
    }

    // The two effects are independent and add up: an inrush start removes items 1 and 2, DC
    // removes item 0, and the last row has both, leaving items 3 to 5. A threshold start removes
    // nothing.
    void menuStartModeAndDc_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<int>("startMode");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QList<bool>>("expected");
        // An inrush recording has neither of the two event pages, with or without a norm.
        QTest::newRow("inrush start") << false << int(StartMode_Inrush) << 0
                                      << QList<bool>{true, false, false, true, true, true};
        QTest::newRow("norm, inrush start") << true << int(StartMode_Inrush) << 0
                                            << QList<bool>{true, false, false, true, true, true};
        QTest::newRow("threshold start") << false << int(StartMode_Threshold) << 0
                                         << QList<bool>{true, true, true, true, true, true};
        // A DC recording has no first page; the others follow their own rules.
        QTest::newRow("DC") << false << int(StartMode_Immediately) << 2
                            << QList<bool>{false, true, true, true, true, true};
        QTest::newRow("DC, inrush start") << false << int(StartMode_Inrush) << 2
                                          << QList<bool>{false, false, false, true, true, true};
    }

    void menuStartModeAndDc()
    {
        QFETCH(bool, en50160);
        QFETCH(int, startMode);
        QFETCH(int, frequency);
        QFETCH(QList<bool>, expected);
        // The page permissions stay at the fake's default in this test. The norm row expects items
        // 3 to 5 to be enabled, so it relies on that default permitting them.
        FakeRecordingAnalyzer analyzer;
        analyzer.type = 9; // a model that offers DC
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setEn50160(en50160);
        general.setAveragingTime(12);
        general.setStartMode(quint8(startMode));
        general.setNominalFrequency(quint8(frequency));
        QCOMPARE(general.isInrushStartMode(), startMode == StartMode_Inrush);
        QCOMPARE(general.isDc(), frequency == 2);
        Vtl15CpsMenu menu(&general);
        menu.setRecordingCapabilities(&analyzer);
        QList<bool> enabled;
        for (int item = 0; item < expected.size(); ++item)
            enabled << menu.isItemEnabled(item);
        QCOMPARE(enabled, expected);
    }

    // With half-period averaging under a norm, item 4 stays off and item 3 comes back only if the
    // norm gives a reason: extended unbalance, the Polish norm or the frequency interval set. Item
    // 5 follows the flicker column as long as the pages are permitted.
    void menuNormAndFlicker_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<bool>("pagesPermitted");
        QTest::addColumn<QList<int>>("parameters");
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("flicker");
        QTest::addColumn<QList<bool>>("expected");
        const QList<int> unbalance{NP::UnbalanceNegativePartial, NP::UnbalanceNegativeWeek,
                                   NP::UnbalanceZeroPartial, NP::UnbalanceZeroWeek};
        const QList<int> interval{NP::FrequencyInterval, NP::PstPartial,
                                  NP::VoltageHarmonicsExtendedThresholds};
        QTest::newRow("norm, half period") << true << 1 << true << QList<int>() << "" << true
                                           << QList<bool>{true, true, true, false, false, true};
        QTest::newRow("norm, half period, unbalance extended")
            << true << 1 << true << unbalance << "" << true
            << QList<bool>{true, true, true, true, false, true};
        QTest::newRow("norm, half period, Polish norm")
            << true << 1 << true << QList<int>() << "pl_PL" << true
            << QList<bool>{true, true, true, true, false, true};
        QTest::newRow("norm, half period, frequency interval")
            << true << 1 << true << interval << "" << true
            << QList<bool>{true, true, true, true, false, true};
        // Same norm as the unbalance row above but without page permission. The refusal outweighs
        // the norm's reason for item 3 and the available flicker, so item 0 alone remains.
        QTest::newRow("norm, half period, unbalance extended, pages not permitted")
            << true << 1 << false << unbalance << "" << true
            << QList<bool>{true, false, false, false, false, false};
        QTest::newRow("norm, half period, no flicker")
            << true << 1 << true << QList<int>() << "" << false
            << QList<bool>{true, true, true, false, false, false};
        QTest::newRow("plain recording, no flicker")
            << false << 12 << false << QList<int>() << "" << false
            << QList<bool>{true, true, true, true, true, false};
    }

    void menuNormAndFlicker()
    {
        QFETCH(bool, en50160);
        QFETCH(int, averaging);
        QFETCH(bool, pagesPermitted);
        QFETCH(QList<int>, parameters);
        QFETCH(QString, country);
        QFETCH(bool, flicker);
        QFETCH(QList<bool>, expected);
        FakeNormSource norms;
        norms.addNorm(kNormFile, parameters, false, false, country);
        FakeGeneralAnalyzer analyzer;
        analyzer.averaging = {1, 12};
        // Entry 29 is what the flicker column switches. Rows with flicker rely on the fake listing
        // it by default; the others remove it before the analyzer is handed to the general object.
        if (!flicker)
            analyzer.measures.remove(29);
        // Two fakes share the work here: the general analyzer supplies averaging times and
        // measures to the general object, while this one gives the menu its page permissions. The
        // other menu tests use a single fake for both roles.
        FakeRecordingAnalyzer recording;
        recording.pagesWithNorm = QVector<bool>(6, pagesPermitted).toList();
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setNormSource(&norms);
        general.setNormName(kNormFile);
        general.setEn50160(en50160);
        general.setAveragingTime(quint8(averaging));
        QCOMPARE(int(general.averagingTime(0)), averaging);
        // A refused clamps type would turn off items 2 and 3 for an unrelated reason, so that
        // cause is excluded before the menu is checked.
        QVERIFY(general.isClampsTypeAllowed());
        Vtl15CpsMenu menu(&general);
        menu.setRecordingCapabilities(&recording);
        QList<bool> enabled;
        for (int item = 0; item < expected.size(); ++item)
            enabled << menu.isItemEnabled(item);
        QCOMPARE(enabled, expected);
    }

    // Tests both sides of the valid numbers 0 to 5. The menu has neither an analyzer nor recording
    // capabilities here, so an invalid number has to be turned down without them.
    void menuRejectsUnknownItem()
    {
        Vtl15CpsGeneral general;
        const Vtl15CpsMenu menu(&general);
        // Must come before the call that warns. One ignoreMessage covers one message, hence the
        // repetition, and Qt Test fails the function if an announced message never arrives, so the
        // warning itself is tested too.
        QTest::ignoreMessage(QtWarningMsg, "invalid item");
        QVERIFY(!menu.isItemEnabled(6));
        QTest::ignoreMessage(QtWarningMsg, "invalid item");
        QVERIFY(!menu.isItemEnabled(-1));
    }

    void rangeValues_data()
    {
        using Getter = RangeGetter;
        // Qt Test requires a streamed cell to have the column's exact type. The local alias names
        // the same type as RangeGetter, which is why the test can fetch the column under that
        // name.
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<DiscreteRange>("expected");
        // The arguments are minimum, maximum and step, so this input runs from 0 to 10 in steps of
        // 0.5.
        QTest::newRow("hysteresis")
            << Getter(&Vtl15CpsRange::hysteresisRange) << DiscreteRange(0, 10, 0.5);
        QTest::newRow("voltage primary") << Getter(&Vtl15CpsRange::voltageTransducerPrimaryRange)
                                         << DiscreteRange(1, 1000000, 1);
        QTest::newRow("voltage secondary")
            << Getter(&Vtl15CpsRange::voltageTransducerSecondaryRange)
            << DiscreteRange(1, 1000000, 1);
        QTest::newRow("voltage ratio") << Getter(&Vtl15CpsRange::voltageTransducerRatioRange)
                                       << DiscreteRange(0.01, 1000000, 1);
        QTest::newRow("current primary")
            << Getter(&Vtl15CpsRange::currentTransducerPrimaryRange) << DiscreteRange(1, 100000, 1);
        QTest::newRow("current secondary")
            << Getter(&Vtl15CpsRange::currentTransducerSecondaryRange)
            << DiscreteRange(1, 100000, 1);
        QTest::newRow("current ratio") << Getter(&Vtl15CpsRange::currentTransducerRatioRange)
                                       << DiscreteRange(0.01, 100000, 1);
        QTest::newRow("minimum current")
            << Getter(&Vtl15CpsRange::minimumCurrentRange) << DiscreteRange(0, 0.5, 0.01);
    }

    void rangeValues()
    {
        QFETCH(RangeGetter, getter);
        QFETCH(DiscreteRange, expected);
        // The parentheses around the member access are needed because a function call binds more
        // tightly than the pointer-to-member operator.
        QCOMPARE((Vtl15CpsRange().*getter)(), expected);
    }

    void transducerRanges_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("voltage") << 0;
        QTest::newRow("current") << 1;
    }

    // A transducer's two ratings share one range, and its ratio input reaches exactly the largest
    // ratio those ratings give (largest primary over smallest secondary) and also takes 1:1 and
    // step-down ratios below 1.
    void transducerRanges()
    {
        QFETCH(int, kind);
        const Vtl15CpsRange range;
        const DiscreteRange primary = kind == 0 ? range.voltageTransducerPrimaryRange()
                                                : range.currentTransducerPrimaryRange();
        const DiscreteRange secondary = kind == 0 ? range.voltageTransducerSecondaryRange()
                                                  : range.currentTransducerSecondaryRange();
        const DiscreteRange ratio =
            kind == 0 ? range.voltageTransducerRatioRange() : range.currentTransducerRatioRange();
        QCOMPARE(primary, secondary);
        QCOMPARE(primary.minimum(), 1.0);
        // With the values from rangeValues_data this is 1000000 / 1 for voltage and 100000 / 1 for
        // current. Changing a primary maximum or a secondary minimum therefore means changing the
        // ratio range as well.
        QCOMPARE(ratio.maximum(), primary.maximum() / secondary.minimum());
        QCOMPARE(ratio.step(), primary.step());
        // The ratio range starts at 0.01 with a step of 1, so 1.0 is not a whole number of steps
        // from the minimum. It must be accepted all the same: contains() may not insist on the
        // step grid.
        QVERIFY(ratio.contains(1.0));
        QVERIFY(ratio.contains(0.01));
        // The lower limit 0.01 belongs to the range, but zero does not, so a ratio input cannot
        // take 0.
        QVERIFY(!ratio.contains(0.0));
    }

    // Every range is a usable input (ordered, with a positive step no wider than the range) and a
    // new value each time: a page that edits one does not change the next one handed out.
    void rangesAreUsableFreshValues()
    {
        using Getter = DiscreteRange (Vtl15CpsRange::*)() const;
        // Names the same eight getters as rangeValues_data. The list is kept by hand, so a new
        // range has to be added here to be covered.
        const Getter getters[] = {&Vtl15CpsRange::hysteresisRange,
                                  &Vtl15CpsRange::voltageTransducerPrimaryRange,
                                  &Vtl15CpsRange::voltageTransducerSecondaryRange,
                                  &Vtl15CpsRange::voltageTransducerRatioRange,
                                  &Vtl15CpsRange::currentTransducerPrimaryRange,
                                  &Vtl15CpsRange::currentTransducerSecondaryRange,
                                  &Vtl15CpsRange::currentTransducerRatioRange,
                                  &Vtl15CpsRange::minimumCurrentRange};
        const Vtl15CpsRange range;
        for (const Getter getter : getters) {
            DiscreteRange edited = (range.*getter)();
            const DiscreteRange before = edited;
            QVERIFY(edited.minimum() < edited.maximum());
            QVERIFY(edited.step() > 0.0);
            QVERIFY(edited.step() <= edited.maximum() - edited.minimum());
            // Changes the local copy and asks again. For hysteresis the copy's maximum goes from
            // 10 to 11, and the next call must still return 10; the untouched copy taken
            // beforehand is the reference.
            edited.setMaximum(before.maximum() + 1.0);
            QCOMPARE((range.*getter)(), before);
        }
    }
};

// The test class is defined in this source file, so the moc output has to be included after it;
// without that the Q_OBJECT class lacks its meta-object code and the program does not link.
VTL_TEST_MAIN_CORE(TstVtl15CpsChoice)
#include "tst_vtl15cpschoice.moc"
