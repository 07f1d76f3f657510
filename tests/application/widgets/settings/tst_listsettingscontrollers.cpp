// ctest-labels: gui
// The list controllers of a measurement point over a real settings document, in a combo box as
// the advanced pages show them and in radio buttons as the wizard does: the codes and texts
// each offers, what each stores and the settings it adjusts on the way, the wizard variants,
// and the codes a list cannot name.
#include "AveragingFormater.h"
#include "ButtonGroupWidgetAdapter.h"
#include "ComboBoxWidgetAdapter.h"
#include "FakeGeneralAnalyzer.h"
#include "FakeRecordingAnalyzer.h"
#include "ListSettingsControllers.h"
#include "Vtl15CegMainNamer.h"
#include "Vtl15Cps.h"
#include "VtlTest.h"

#include "NormParameters.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>

using namespace Vtl;

namespace {

// The aggregation code under which the tests clear and read the instantaneous values, with measure
// type 0 for voltage and 1 for current.
constexpr int kInstantaneous = 131;

QStringList itemTexts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

// Reads the code each row carries as user data, in the order of the rows. A row without such data
// would read as 0, which is also a real code in some lists.
QList<int> itemCodes(const QComboBox& box)
{
    QList<int> codes;
    for (int i = 0; i < box.count(); ++i)
        codes.append(box.itemData(i, Qt::UserRole).toInt());
    return codes;
}

// Collects the warnings written while it lives.
class WarningLog
{
public:
    // Clears the shared lines and takes over Qt's message handler. Logs may be nested: each puts
    // back the handler it found, so they have to end in the reverse order of their creation, as
    // locals do.
    WarningLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&WarningLog::handle);
    }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    // Qt takes a plain function as its handler, with no object to go with it, so the lines are
    // kept in a static list that all logs share. Messages of other types are dropped, and nothing
    // is passed on to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            s_lines.append(message);
    }
    static QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

QStringList WarningLog::s_lines;

// A model that offers the lists a test gives, and otherwise answers as the fake analyzer.
class ListedModel final : public Vtl15::Vtl15IpsRecordingCapabilities
{
public:
    // Filled by the test and read at each call, so it should be set before a controller is
    // populated. This list and starts begin empty, which offers nothing; additional begins with
    // two codes.
    QList<quint8> averaging;
    QList<quint8> starts;
    QList<quint8> additional{4, 5};

    QList<int> thdCalculations() const override { return m_base.thdCalculations(); }
    QList<int> transientsSamplingFrequencies() const override
    {
        return m_base.transientsSamplingFrequencies();
    }
    QString aggregationFirmwareVersionA() const override { return QString(); }
    QString aggregationFirmwareVersionB() const override { return QString(); }
    QString additionalCurrentFirmwareVersion() const override { return QString(); }
    QString additionalPowerFirmwareVersion() const override { return QString(); }
    QList<int> periodNumbers() const override { return m_base.periodNumbers(); }
    QList<quint8> mainsTypes(bool dc, bool clamps) const override
    {
        return m_base.mainsTypes(dc, clamps);
    }
    QList<quint8> averagingTimes() const override { return averaging; }
    QList<quint8> additionalAveragingTimes() const override { return additional; }
    QList<quint8> startModes() const override { return starts; }
    QList<int> normFamilies() const override { return {}; }
    bool isPagePermittedWithNorm(int item) const override
    {
        return m_base.isPagePermittedWithNorm(item);
    }
    bool areEventPeriodsConfigurable() const override { return true; }
    int fixedEventLength(int type) const override { return m_base.fixedEventLength(type); }
    int fixedEventPretrigger(int type) const override { return m_base.fixedEventPretrigger(type); }
    QPair<int, int> eventLengthLimits(int type, bool dc) const override
    {
        return m_base.eventLengthLimits(type, dc);
    }
    QPair<int, int> rmsPretriggerLimits(int length, bool dc) const override
    {
        return m_base.rmsPretriggerLimits(length, dc);
    }
    double transientSamplePeriod(int frequency) const override
    {
        return m_base.transientSamplePeriod(frequency);
    }
    double controlSignalStep() const override { return m_base.controlSignalStep(); }
    bool isPeriodicWaveformSupported() const override { return true; }

private:
    FakeRecordingAnalyzer m_base;
};

// Holds a combo box together with the controller that works on it. The order of the members
// matters: the box is built before the adapter takes its address and is destroyed after the
// controller that owns the adapter.
template <typename Controller>
struct InCombo
{
    QComboBox box;
    Controller controller{std::make_unique<ComboBoxWidgetAdapter>(&box)};
};

} // namespace

class TstListSettingsControllers : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

    // Gives the document a common starting point: model type 5, 50 Hz (code 0), three phase (3)
    // and 5 minutes averaging (12). The fake is shared by all the tests and just its type is reset
    // here, so a test that changes another field, such as the clamps, leaves it changed for the
    // next.
    Vtl15::Vtl15CpsGeneral& prepare(Vtl15::Vtl15Cps& document)
    {
        m_analyzer.type = 5;
        Vtl15::Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
        point.choice().setRecordingCapabilities(&m_analyzer);
        point.additional().setRecordingCapabilities(&m_analyzer);
        Vtl15::Vtl15CpsGeneral& general = point.general();
        general.setAnalyzer(&m_analyzer);
        general.setNominalFrequency(0);
        general.setMainsType(3);
        general.setAveragingTime(12);
        return general;
    }

private slots:
    void nominalVoltageTexts_data()
    {
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("three phase") << 5 << 0 << 3 << 230 << "230/400";
        QTest::newRow("lowest") << 5 << 0 << 3 << 64 << "64/110";
        // Split phase doubles the first voltage, 2 * 230 = 460. Three phase pairs it with the
        // voltage between phases, 230 * 1.732 = 398, which is written as the usual 400.
        QTest::newRow("split phase") << 5 << 0 << 2 << 230 << "230/460";
        QTest::newRow("split phase, 58 V") << 9 << 0 << 2 << 58 << "58/116";
        // Frequency code 2 is DC. With mains system 12 there is one voltage and no second number.
        QTest::newRow("DC") << 9 << 2 << 12 << 48 << "48";
        // Split phase at DC is the midpoint system: from L+ to M and from L+ to L-.
        QTest::newRow("DC with midpoint") << 9 << 2 << 2 << 24 << "24/48";
    }

    void nominalVoltageTexts()
    {
        QFETCH(int, analyzerType);
        QFETCH(int, frequency);
        QFETCH(int, mains);
        QFETCH(int, code);
        QFETCH(QString, text);
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        m_analyzer.type = analyzerType;
        // The type has changed since prepare(), so the analyzer is set again before the frequency
        // and mains system that depend on the model.
        general.setAnalyzer(&m_analyzer);
        general.setNominalFrequency(quint8(frequency));
        general.setMainsType(quint8(mains));
        // Guards the row itself: had the settings not kept this mains system, the texts below
        // would belong to another one.
        QCOMPARE(int(general.mainsType()), mains);
        InCombo<NominalUnSettingsController> combo;
        combo.controller.populate(document);
        const QList<int> offered = document.currentMeasurementPoint().choice().nominalVoltages();
        // The combo must offer the model's codes in the model's order. This is what lets the
        // position of a code in offered serve as its row further down.
        QCOMPARE(itemCodes(combo.box), offered);
        QVERIFY(offered.contains(code));
        QCOMPARE(combo.box.itemText(offered.indexOf(code)), text);
        // The DC voltages only with DC.
        QCOMPARE(offered.contains(24), frequency == 2);
    }

    void nominalVoltageLoadStore()
    {
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        general.setNominalVoltage(230);
        InCombo<NominalUnSettingsController> combo;
        // There is no populate() before this, so load() has to fill the list as well as select the
        // stored voltage.
        combo.controller.load(0, document);
        QCOMPARE(combo.box.currentText(), QStringLiteral("230/400"));
        QCOMPARE(combo.controller.summary(), QStringLiteral("230/400"));
        // Looks the row up by its code, so the test does not depend on where 120 V stands in the
        // list.
        combo.box.setCurrentIndex(itemCodes(combo.box).indexOf(120));
        combo.controller.store(document);
        QCOMPARE(general.nominalVoltageCode(), 120);
    }

    void nominalVoltageThroughTransformer()
    {
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        general.setNominalVoltage(230);
        general.voltageTransducer().setChecked(true);
        general.voltageTransducer().setPrimary(15000);
        general.voltageTransducer().setSecondary(100);
        InCombo<NominalUnSettingsController> combo;
        // With the transformer in use the list gives way to one disabled item, the primary voltage
        // with two decimals, and there is no summary.
        combo.controller.load(0, document);
        QVERIFY(!combo.box.isEnabled());
        QCOMPARE(itemTexts(combo.box), QStringList{QLocale().toString(15000.0, 'f', 2)});
        QVERIFY(combo.controller.summary().isNull());
        // The item shown is no nominal voltage code, so storing must leave the 230 chosen earlier
        // alone.
        combo.controller.store(document);
        QCOMPARE(general.nominalVoltageCode(), 230);

        // Without the transformer the next load() has to bring back the full list, the enabled
        // state and the earlier choice.
        general.voltageTransducer().setChecked(false);
        combo.controller.load(0, document);
        QVERIFY(combo.box.isEnabled());
        QCOMPARE(combo.box.currentText(), QStringLiteral("230/400"));
    }

    // The numbers the lists write follow the language chosen in the program, whatever the
    // system's: the transformer's primary voltage in the nominal voltage list and the rated
    // current of the clamps (3000 A) in their list's tip.
    void numbersFollowTheChosenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("rated");
        // In German the point separates thousands and the comma decimals, so 3.000 is three
        // thousand amperes, not three.
        QTest::newRow("German") << int(QLocale::German) << int(QLocale::Germany)
                                << QStringLiteral("15.000,00")
                                << QStringLiteral(" max = 3.000 [A]");
        QTest::newRow("British") << int(QLocale::English) << int(QLocale::UnitedKingdom)
                                 << QStringLiteral("15,000.00")
                                 << QStringLiteral(" max = 3,000 [A]");
    }
    void numbersFollowTheChosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, country);
        QFETCH(QString, primary);
        QFETCH(QString, rated);
        // A default-constructed QLocale is a copy of the current default, kept here to be put
        // back.
        const QLocale before;
        // Has to come before the lists are filled, since that is when the numbers are turned into
        // text.
        QLocale::setDefault(QLocale(QLocale::Language(language), QLocale::Country(country)));
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        general.voltageTransducer().setChecked(true);
        general.voltageTransducer().setPrimary(15000);
        general.voltageTransducer().setSecondary(100);
        // The clamps type must be among those the model offers before it is chosen in the
        // settings.
        m_analyzer.clamps = {0, 1};
        general.setClampsType(1);
        InCombo<NominalUnSettingsController> voltage;
        voltage.controller.load(0, document);
        InCombo<ClampsTypeSettingsController> clamps;
        clamps.controller.populate(document);
        clamps.controller.load(0, document);
        // Put back before the checks, because a failing check returns and would leave the language
        // set for the tests after it.
        QLocale::setDefault(before);
        QCOMPARE(itemTexts(voltage.box), QStringList{primary});
        QVERIFY2(clamps.box.toolTip().endsWith(rated), qPrintable(clamps.box.toolTip()));
    }

    void wizardFrequencySetsVoltageFirst_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("voltage");
        QTest::newRow("50 Hz") << 0 << 230;
        QTest::newRow("60 Hz") << 1 << 120;
    }

    // Storing a frequency in the wizard also stores the usual voltage for it, 230 V at 50 Hz and
    // 120 V at 60 Hz, while the advanced list changes the frequency alone.
    void wizardFrequencySetsVoltageFirst()
    {
        QFETCH(int, frequency);
        QFETCH(int, voltage);
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        // 64 V differs from both expected voltages, so a store that left the voltage untouched
        // would be noticed.
        general.setNominalVoltage(64);
        WizardNominalFnSettingsController controller(
            std::make_unique<DecoratedButtonGroupWidgetAdapter>(QStringLiteral("[Hz]")));
        controller.populate(document);
        QCOMPARE(controller.widget()->findChildren<QAbstractButton*>().size(), 2);
        controller.load(0, document);
        QCOMPARE(controller.summary(), QStringLiteral("50 [Hz]"));
        // The buttons stand in the order of the frequency codes, so the code serves as the index.
        // In the 50 Hz row this clicks the button already chosen, and the voltage must still
        // change from 64 to 230.
        auto* button = controller.widget()->findChildren<QAbstractButton*>().at(frequency);
        button->click();
        controller.store(document);
        QCOMPARE(int(general.nominalFrequencyCode()), frequency);
        QCOMPARE(general.nominalVoltageCode(), voltage);

        // The advanced variant leaves the voltage alone.
        general.setNominalVoltage(64);
        InCombo<NominalFnSettingsController> combo;
        combo.controller.populate(document);
        QCOMPARE(itemTexts(combo.box), (QStringList{"50", "60"}));
        // Takes the other frequency, so that a real change is stored and the voltage is still seen
        // to stay at 64.
        combo.box.setCurrentIndex(1 - frequency);
        combo.controller.store(document);
        QCOMPARE(general.nominalVoltageCode(), 64);
    }

    void averagingTimes()
    {
        Vtl15::Vtl15Cps document;
        prepare(document);
        InCombo<AveragingTimeSettingsController> combo;
        combo.controller.populate(document);
        QCOMPARE(itemCodes(combo.box), (QList<int>{1, 3, 4, 12}));
        // Without the model's lifted limit the half period carries its limit.
        QCOMPARE(combo.box.itemText(0), Reports::AveragingFormater::toText(1, false));
        QCOMPARE(combo.box.itemText(3), Reports::AveragingFormater::toText(12, true));
        // Shows that the flag makes a difference to the text of code 1; otherwise the check of row
        // 0 would prove nothing about the limit.
        QVERIFY(combo.box.itemText(0) != Reports::AveragingFormater::toText(1, true));
        combo.controller.load(0, document);
        // The stored averaging is 12, the fourth code in the list and so row 3.
        QCOMPARE(combo.box.currentIndex(), 3);
        QVERIFY(combo.box.isEnabled());
    }

    // The advanced page locks the averaging only where EN 50160 recording fixes it for the model;
    // the wizard's variant leaves it to the norm whenever EN 50160 recording is on.
    void averagingLockedByTheNorm_data()
    {
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<bool>("advancedDisabled");
        QTest::addColumn<bool>("wizardDisabled");
        QTest::newRow("no norm") << 5 << false << false << false;
        QTest::newRow("norm, averaging free for the model") << 5 << true << false << true;
        // Type 2 is a model for which the norm fixes the averaging; the next row shows that this
        // takes effect only while the norm is on.
        QTest::newRow("norm, averaging fixed for the model") << 2 << true << true << true;
        QTest::newRow("no norm, model that fixes it under one") << 2 << false << false << false;
    }

    void averagingLockedByTheNorm()
    {
        QFETCH(int, analyzerType);
        QFETCH(bool, en50160);
        QFETCH(bool, advancedDisabled);
        QFETCH(bool, wizardDisabled);
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        m_analyzer.type = analyzerType;
        general.setEn50160(en50160);
        InCombo<AveragingTimeSettingsController> advanced;
        InCombo<WizardAveragingTimeSettingsController> wizard;
        // Both controllers take the same steps through their common base. The casts give the
        // braced list a single element type, without which the loop would not compile.
        for (SettingsWidgetController* controller :
             {static_cast<SettingsWidgetController*>(&advanced.controller),
              static_cast<SettingsWidgetController*>(&wizard.controller)}) {
            controller->populate(document);
            controller->load(0, document);
        }
        QCOMPARE(!advanced.box.isEnabled(), advancedDisabled);
        QCOMPARE(!wizard.box.isEnabled(), wizardDisabled);
        // Locked or not, the wizard shows the averaging the advanced page shows.
        QCOMPARE(wizard.box.currentIndex(), advanced.box.currentIndex());
    }

    // Half-period averaging turns on the instantaneous values of voltage, and of current only
    // with clamps; staying at half period changes no aggregation.
    void halfPeriodTurnsOnInstantaneous_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("clamps");
        QTest::addColumn<bool>("voltage");
        QTest::addColumn<bool>("current");
        QTest::newRow("from 5 min, no clamps") << 12 << 0 << true << false;
        QTest::newRow("from 5 min, clamps") << 12 << 1 << true << true;
        // Half period is already set here, so storing it again must leave both values off even
        // though clamps are present.
        QTest::newRow("from half period") << 1 << 1 << false << false;
    }

    void halfPeriodTurnsOnInstantaneous()
    {
        QFETCH(int, from);
        QFETCH(int, clamps);
        QFETCH(bool, voltage);
        QFETCH(bool, current);
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        general.setClampsType(quint8(clamps));
        general.setAveragingTime(quint8(from));
        Vtl15::Vtl15CpsAggregate& aggregate = document.currentMeasurementPoint().aggregate();
        // Both values are cleared after the other settings are in place, so that if one is on at
        // the end, it was the store that turned it on.
        aggregate.setChecked(Vtl15::MeasureType(0), kInstantaneous, false);
        aggregate.setChecked(Vtl15::MeasureType(1), kInstantaneous, false);
        InCombo<AveragingTimeSettingsController> combo;
        combo.controller.populate(document);
        combo.box.setCurrentIndex(0); // half period
        combo.controller.store(document);
        QCOMPARE(int(general.averagingTime(0)), 1);
        QCOMPARE(aggregate.isCheckedForSource(Vtl15::MeasureType(0), kInstantaneous), voltage);
        QCOMPARE(aggregate.isCheckedForSource(Vtl15::MeasureType(1), kInstantaneous), current);
    }

    void additionalAveragingTimes()
    {
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        InCombo<AdditionalAveragingTimeSettingsController> combo;
        combo.controller.populate(document);
        // The codes come from the recording capabilities; the row numbers used below are positions
        // in this list.
        QCOMPARE(itemCodes(combo.box), (QList<int>{4, 5}));
        QCOMPARE(combo.box.itemText(1), Reports::AveragingFormater::toText(5, true));
        combo.box.setCurrentIndex(1);
        combo.controller.store(document);
        QCOMPARE(int(general.additionalAveragingTime()), 5);
        // Moves the box away without storing. The following load() must return to row 1, the code
        // 5 held by the document.
        combo.box.setCurrentIndex(0);
        combo.controller.load(0, document);
        QCOMPARE(combo.box.currentIndex(), 1);
    }

    // Filling the list selects code 7 when the model offers it, although the document holds 4. The
    // stored value appears with load(), so populate() has to come first and load() after it.
    void additionalAveragingPreselectsTenSeconds()
    {
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        ListedModel model;
        model.additional = {4, 5, 7};
        document.currentMeasurementPoint().choice().setRecordingCapabilities(&model);
        general.setAdditionalAveragingTime(4);
        InCombo<AdditionalAveragingTimeSettingsController> combo;
        combo.controller.populate(document);
        QCOMPARE(combo.box.currentData(Qt::UserRole).toInt(), 7);
        combo.controller.load(0, document);
        QCOMPARE(combo.box.currentData(Qt::UserRole).toInt(), 4);
    }

    void startModes()
    {
        Vtl15::Vtl15Cps document;
        prepare(document); // the model offers 1, 2 and 3
        // Set up before the wizard is filled, so that a warning about the missing threshold button
        // would be caught.
        WarningLog log;
        WizardStartModeSettingsController wizard(std::make_unique<ButtonGroupWidgetAdapter>(5));
        wizard.populate(document);
        const QList<QAbstractButton*> buttons = wizard.widget()->findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 2); // threshold is never offered, silently
        QVERIFY(log.lines().isEmpty());
        buttons.at(0)->click();
        // The expected summary ends with a blank after the mode's name.
        QCOMPARE(wizard.summary(), QStringLiteral("Immediate "));
        wizard.store(document);
        QCOMPARE(int(document.currentMeasurementPoint().additional().startMode()), 1);

        InCombo<AdvancedStartModeSettingsController> combo;
        combo.controller.populate(document);
        QCOMPARE(itemTexts(combo.box), (QStringList{"Immediate", "Threshold", "Scheduled"}));
        // The codes are 1, 2 and 3, so row 2 is the scheduled start, code 3.
        combo.box.setCurrentIndex(2);
        combo.controller.store(document);
        QCOMPARE(int(document.currentMeasurementPoint().additional().startMode()), 3);

        // Code 4 has a text in the advanced list but none in the wizard's; code 9 has none in the
        // advanced list. A null text marks a code that cannot be named.
        QVERIFY(wizard.modeText(4).isNull());
        QVERIFY(!combo.controller.modeText(4).isNull());
        QVERIFY(combo.controller.modeText(9).isNull());
    }

    // Codes a list cannot name are logged once each and left out.
    void unnamedCodesAreSkipped()
    {
        Vtl15::Vtl15Cps document;
        prepare(document);
        ListedModel model;
        // The averaging list can name 1 and 4 of these but not 2 and 18. The order matters for the
        // warnings, which must come in the order of the list.
        model.averaging = {1, 2, 4, 18};
        model.starts = {1, 2, 4};
        document.currentMeasurementPoint().choice().setRecordingCapabilities(&model);

        WarningLog log;
        InCombo<AveragingTimeSettingsController> averaging;
        averaging.controller.populate(document);
        QCOMPARE(itemCodes(averaging.box), (QList<int>{1, 4}));
        QCOMPARE(
            log.lines(),
            (QStringList{"value not handled in switch: 2", "value not handled in switch: 18"}));

        // Creating the second log empties the lines shared with the first, so the averaging
        // warnings must have been checked by now and the wizard's are read alone.
        WarningLog startLog;
        WizardStartModeSettingsController wizard(std::make_unique<ButtonGroupWidgetAdapter>(5));
        wizard.populate(document);
        // Of the codes 1, 2 and 4 one button remains: 2, the threshold, is left out silently, and
        // 4 is left out with a warning.
        QCOMPARE(wizard.widget()->findChildren<QAbstractButton*>().size(), 1);
        QCOMPARE(startLog.lines(), QStringList{"value not handled in switch: 4"});

        InCombo<AdvancedStartModeSettingsController> advanced;
        advanced.controller.populate(document);
        // The advanced list can name all three start modes, so it drops none of them.
        QCOMPARE(itemCodes(advanced.box), (QList<int>{1, 2, 4}));
    }

    void clampsTypes()
    {
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        // Changes the fake shared by all the tests; the last step of this test puts its list back.
        m_analyzer.clamps = {0, 1, 16};
        general.setClampsType(1);
        InCombo<ClampsTypeSettingsController> combo;
        combo.controller.populate(document);
        QCOMPARE(itemCodes(combo.box), (QList<int>{0, 1, 16}));
        // Code 16 depends on the hardware, and its text ends with a note saying so.
        QVERIFY(combo.box.itemText(2).endsWith(QStringLiteral(" (min. hardware HWg required)")));
        combo.controller.load(0, document);
        QCOMPARE(combo.box.currentIndex(), 1);
        // One line per rated clamps type, none for "None" and automatic detection.
        const QString tip = combo.box.toolTip();
        // Of the offered codes 0, 1 and 16 just 1 has a rated current, so the tip holds one such
        // line and also ends with it.
        QCOMPARE(tip.count(QStringLiteral(" max = ")), 1);
        QVERIFY(tip.endsWith(QString::number(general.clampsNominalCurrent(1), 'g', 6)
                             + QStringLiteral(" [A]")));

        // The selection survives a repopulation.
        combo.controller.populate(document);
        QCOMPARE(combo.box.currentIndex(), 1);

        // Clamps chosen under half-period averaging: the current's instantaneous values go on.
        general.setClampsType(0);
        // Half-period averaging is set before the clamps are chosen, the reverse of
        // halfPeriodTurnsOnInstantaneous(). Whichever of the two settings comes last, its store
        // has to switch the current's values on.
        general.setAveragingTime(1);
        Vtl15::Vtl15CpsAggregate& aggregate = document.currentMeasurementPoint().aggregate();
        aggregate.setChecked(Vtl15::MeasureType(1), kInstantaneous, false);
        // The clamps type was changed in the settings since the list was last filled, so it is
        // filled again before a new row is chosen.
        combo.controller.populate(document);
        combo.box.setCurrentIndex(1);
        combo.controller.store(document);
        QCOMPARE(int(general.clampsType()), 1);
        QVERIFY(aggregate.isCheckedForSource(Vtl15::MeasureType(1), kInstantaneous));
        // The fake outlives this test, so its list of clamps is put back for the tests that
        // follow.
        m_analyzer.clamps = {0, 1, 2};
    }

    void mainsSystems()
    {
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        InCombo<MainsSystemSettingsController> combo;
        int changes = 0;
        combo.controller.setChangeHandler([&changes]() { ++changes; });
        combo.controller.populate(document);
        QCOMPARE(itemCodes(combo.box), (QList<int>{1, 2, 3}));
        const Vtl15::Vtl15CegMainNamer namer;
        // The expected text comes from the namer itself, for mains system 3 on model type 5 as set
        // by prepare().
        QCOMPARE(combo.box.itemText(2), namer.name(3, 5, false));
        combo.controller.load(0, document);
        QCOMPARE(combo.box.currentIndex(), 2);
        combo.box.setCurrentIndex(0);
        // Asks for at least one call and not an exact number, because the count has been running
        // since before the list was filled.
        QVERIFY(changes > 0);
        combo.controller.store(document);
        QCOMPARE(int(general.mainsType()), 1);

        // The wizard clicks the current system again after filling, as a user would.
        WizardMainsSystemSettingsController wizard(std::make_unique<ButtonGroupWidgetAdapter>());
        int clicks = 0;
        wizard.setChangeHandler([&clicks]() { ++clicks; });
        // The handler is already in place, so the click made while filling is counted. No load()
        // follows: the summary below shows that filling alone has selected system 1, stored in the
        // document just before.
        wizard.populate(document);
        QCOMPARE(clicks, 1);
        QCOMPARE(wizard.summary(), namer.name(1, 5, false));
    }

    void microInstallationNormLimitsMains()
    {
        // The analyzer and the norm source are declared before the document that is given their
        // addresses, so they outlive it.
        FakeGeneralAnalyzer analyzer;
        FakeNormSource norms;
        norms.addNorm(QStringLiteral("micro.xml"), {Norms::NormParameters::Microinstallations});
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = document.currentMeasurementPoint().general();
        general.setAnalyzer(&analyzer);
        // The source must hold the norm and be known to the settings before the norm is chosen by
        // name.
        general.setNormSource(&norms);
        general.setNormName(QStringLiteral("micro.xml"));
        // Makes sure the norm was recognised; without that the shorter list below would not be due
        // to it.
        QVERIFY(general.isNormMicroinstallations());
        InCombo<MainsSystemSettingsController> combo;
        combo.controller.populate(document);
        // Split phase, code 2, is missing under this norm, in the combo box here and among the
        // wizard's buttons below.
        QCOMPARE(itemCodes(combo.box), (QList<int>{1, 3}));
        WizardMainsSystemSettingsController wizard(std::make_unique<ButtonGroupWidgetAdapter>());
        wizard.populate(document);
        QCOMPARE(wizard.widget()->findChildren<QAbstractButton*>().size(), 2);
    }
};

VTL_TEST_MAIN(TstListSettingsControllers)
#include "tst_listsettingscontrollers.moc"
