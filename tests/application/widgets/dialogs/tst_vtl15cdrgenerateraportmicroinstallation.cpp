// ctest-labels: gui
#include "ReportsMicroinstallationSettings.h"
#include "Vtl15CdrGenerateRaportMicroinstallation.h"
#include "VtlTest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cmath>

using namespace Vtl15;
using Panel = Vtl15CdrGenerateRaportMicroinstallation;

namespace {

QLineEdit* field(QWidget* panel, const char* name)
{
    return panel->findChild<QLineEdit*>(QLatin1String(name));
}

QComboBox* combo(QWidget* panel, const char* name)
{
    return panel->findChild<QComboBox*>(QLatin1String(name));
}

QStringList items(QComboBox* box)
{
    // Reads the texts in index order, so a comparison covers the order of the items as well as
    // their wording.
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Sets the default locale for one test and puts the previous one back.
class LocaleScope
{
public:
    // The previous locale is already stored when this body runs, since members are initialised
    // before it. The tests declare the scope ahead of the panel, so the panel is built under the
    // new locale and destroyed before the old one returns.
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale takes the default locale of that moment, which is how the
    // previous one is captured without being named.
    QLocale m_previous;
};

// Answers every text with a marked copy, as a catalogue of another language would.
class MarkingTranslator final : public QTranslator
{
public:
    // The context is ignored, so texts of every class are marked while this translator is
    // installed, for example "W" becomes "<W>".
    QString translate(const char*, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // No catalogue is loaded, so the base class would report itself empty, and Qt does not
    // announce a language change for an empty translator.
    bool isEmpty() const override { return false; }
};

} // namespace

// The micro-installation panel: its number filter under both decimal separators, the checks of
// the inverter power and the insensitivity threshold with their messages, the channel columns
// by conductor count, and the values the report settings take from it.
class TstVtl15CdrGenerateRaportMicroinstallation : public QObject
{
    Q_OBJECT

private slots:
    void freshPanel()
    {
        Panel panel;
        QCOMPARE(field(&panel, "insensitivity_text")->text(), QString("5"));
        QCOMPARE(items(combo(&panel, "inverter_phrase_comboBox")),
                 QStringList({"kW (1-p)", "kW (3-p)"}));
        QCOMPARE(combo(&panel, "inverter_phrase_comboBox")->currentIndex(), 0);
        QCOMPARE(items(combo(&panel, "insensitivity_comboBox")), QStringList({"%Pn", "W"}));
        QCOMPARE(panel.findChild<QLabel*>("inverter_pn_label")->text(), QString("Pmax = Pn"));
        combo(&panel, "inverter_pn_comboBox")->setCurrentIndex(1);
        QCOMPARE(panel.findChild<QLabel*>("inverter_pn_label")->text(), QString("Pmax > Pn"));
        // Twelve flags, one for each box of the three rows by four columns, all set in a fresh
        // panel.
        QCOMPARE(panel.channelFlags(),
                 QList<bool>() << true << true << true << true << true << true << true << true
                               << true << true << true << true);
        // NaN stands for no valid power. It compares unequal even to itself, so it has to be
        // tested with isnan and not with QCOMPARE against a number.
        QVERIFY(std::isnan(panel.inverterPower()));
        QCOMPARE(panel.validateInverterPower().second, QString("Power inverter value is missing!"));
    }

    // A language change gives every text the new language; the Pn/Pmax label keeps the text of
    // the current choice and the power units the conductor count's items.
    void languageChangeKeepsTheChoices()
    {
        Panel panel;
        // One conductor leaves a single power unit. Retranslating must rebuild that short list and
        // not the two items of a fresh panel.
        panel.setNumberOfChannels(1);
        combo(&panel, "inverter_pn_comboBox")->setCurrentIndex(1);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing the translator only queues the change event for the widgets, so it has to be
        // delivered before the texts are read.
        QCoreApplication::processEvents();
        // The texts are copied while the translator is active, because removing it translates the
        // panel back. Comparing afterwards also keeps a failure from leaving a dead translator
        // installed, as it is a local object.
        const QString label = panel.findChild<QLabel*>("inverter_pn_label")->text();
        const QStringList units = items(combo(&panel, "inverter_phrase_comboBox"));
        const QString title = panel.findChild<QGroupBox*>("phrase_groupBox")->title();
        const QString column = panel.findChild<QLabel*>("Total_label")->text();
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(label, QString("<Pmax > Pn>"));
        QCOMPARE(units, QStringList{"<kW (1-p)>"});
        QCOMPARE(title, QString("<Power and phase>"));
        QCOMPARE(column, QString("<3-phases>"));
        // The choice has to survive the way back too: the label returns to the text of the second
        // item and not to the initial "Pmax = Pn".
        QCOMPARE(panel.findChild<QLabel*>("inverter_pn_label")->text(), QString("Pmax > Pn"));
    }

    void numberFilter_data()
    {
        QTest::addColumn<QString>("locale");
        // Each entry replaces the whole text of the field in turn, so a row with two entries shows
        // what the filter does with the second after it has accepted the first.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("powerW");
        // Two decimals are kept: 12,346 becomes 12,35, and 12.35 kW gives 12350 W.
        QTest::newRow("comma rounds") << "de_DE" << QStringList{"12,346"} << "12,35" << 12350.0;
        QTest::newRow("comma shows a typed point as comma")
            << "de_DE" << QStringList{"12.3"} << "12,3" << 12300.0;
        QTest::newRow("comma letter restores")
            << "de_DE" << QStringList{"1,5", "1,5x"} << "1,5" << 1500.0;
        QTest::newRow("point as typed") << "C" << QStringList{"7.25"} << "7.25" << 7250.0;
        // A half is rounded up: 0.125 becomes 0.13, which is 130 W and not 120 W.
        QTest::newRow("point rounds") << "C" << QStringList{"0.125"} << "0.13" << 130.0;
        QTest::newRow("letters restore the last number")
            << "C" << QStringList{"4", "4a"} << "4" << 4000.0;
    }

    void numberFilter()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, typed);
        QFETCH(QString, shown);
        QFETCH(double, powerW);
        LocaleScope scope{QLocale(locale)};
        Panel panel;
        for (const QString& text : typed)
            field(&panel, "inverter_pn_text")->setText(text);
        QCOMPARE(field(&panel, "inverter_pn_text")->text(), shown);
        // The conversion from kW to W need not be exact in binary, so the comparison is relative.
        // That works because none of the rows expects zero.
        QVERIFY(qFuzzyCompare(panel.inverterPower(), powerW));
    }

    void inverterPowerCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        // Both ends of the range are allowed: 100 and 0.01 pass, while 100.01 and 0 are refused.
        QTest::newRow("100 is the top") << "100" << true << "";
        QTest::newRow("100.01 is above")
            << "100.01" << false << "Correct power inverter value must be between 0.01 and 100 kW.";
        QTest::newRow("0 is refused")
            << "0" << false << "Correct power inverter value must be between 0.01 and 100 kW.";
        QTest::newRow("empty") << "" << false << "Power inverter value is missing!";
        QTest::newRow("pasted nan is no number") << "nan" << false << "Conversion error!";
        QTest::newRow("0.01 is the bottom") << "0.01" << true << "";
        // The filter rounds before the check sees the value, so 0.001 becomes 0 and gets the range
        // message, not one of its own.
        QTest::newRow("0.001 rounds to 0")
            << "0.001" << false << "Correct power inverter value must be between 0.01 and 100 kW.";
    }

    void inverterPowerCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        LocaleScope scope{QLocale::c()};
        Panel panel;
        // A valid number goes in first, so the field has a last good value when the text under
        // test arrives. An emptied field must still count as missing and not fall back to 3.
        field(&panel, "inverter_pn_text")->setText("3");
        field(&panel, "inverter_pn_text")->setText(text);
        QCOMPARE(panel.validateInverterPower(), qMakePair(valid, message));
        // The getter and the check have to agree: a power is given exactly when the check accepts
        // the entry, and NaN otherwise.
        QCOMPARE(std::isnan(panel.inverterPower()), !valid);
    }

    void thresholdCheck_data()
    {
        QTest::addColumn<QString>("inverterKw");
        QTest::addColumn<QString>("threshold");
        // The index in the unit box: 0 is a percentage of the inverter power, 1 is watts.
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("active");
        QTest::addColumn<double>("minimumCurrent");
        QTest::addColumn<double>("nominalCurrent");
        QTest::addColumn<double>("nominalVoltage");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        // 5% of 4 kW is 200 W. The currents and the voltage of this row give a limit of 250 W, so
        // the entry is refused and the message names both the percentage and the watts.
        QTest::newRow("under the limit")
            << "4"
            << "5" << 0 << true << 1.0 << 100.0 << 250.0 << false
            << "Power insensitivity threshold value 5% (200 W) is under limit 250 W!";
        // 6.25% of 4000 W is exactly 250 W. Equality is refused, so a threshold has to lie above
        // the limit to pass.
        QTest::newRow("at the limit")
            << "4"
            << "6.25" << 0 << true << 1.0 << 100.0 << 250.0 << false
            << "Power insensitivity threshold value 6.25% (250 W) is under limit 250 W!";
        // Entered in watts, the same 200 W is refused with a message that has no percentage.
        QTest::newRow("W under the limit")
            << "4"
            << "200" << 1 << true << 1.0 << 100.0 << 250.0 << false
            << "Power insensitivity threshold value 200 W is under limit 250 W!";
        QTest::newRow("W over the limit")
            << "4"
            << "300" << 1 << true << 1.0 << 100.0 << 250.0 << true << "";
        // The same 5% as in the first row passes once the limit is switched off, although the
        // currents and the voltage are unchanged.
        QTest::newRow("limit off") << "4"
                                   << "5" << 0 << false << 1.0 << 100.0 << 250.0 << true << "";
        QTest::newRow("100 %Pn") << "4"
                                 << "100" << 0 << false << 0.0 << 0.0 << 0.0 << true << "";
        // The upper end is inclusive, so 100% passes and 100.01% does not: 4000 W times 1.0001 is
        // the 4000.4 W of the message.
        QTest::newRow("100.01 %Pn")
            << "4"
            << "100.01" << 0 << false << 0.0 << 0.0 << 0.0 << false
            << "Power insensitivity threshold value 100.01% (4000.4 W) is above allowed "
               "threshold value of 100%!";
        QTest::newRow("W equal to the inverter")
            << "4"
            << "4000" << 1 << false << 0.0 << 0.0 << 0.0 << true << "";
        // Watts are compared with the inverter power itself, 4000 W here, and exceeding it has a
        // different message from exceeding 100%.
        QTest::newRow("W above the inverter")
            << "4"
            << "4000.5" << 1 << false << 0.0 << 0.0 << 0.0 << false
            << "Power insensitivity threshold value is bigger than power inverter value!";
        QTest::newRow("zero") << "4"
                              << "0" << 1 << false << 0.0 << 0.0 << 0.0 << false
                              << "Power insensitivity threshold value must be bigger than 0.";
        // The sign is checked in percent as well as in watts, and zero and negative entries share
        // one message.
        QTest::newRow("negative %Pn")
            << "4"
            << "-2" << 0 << false << 0.0 << 0.0 << 0.0 << false
            << "Power insensitivity threshold value must be bigger than 0.";
        QTest::newRow("empty") << "4"
                               << "" << 0 << false << 0.0 << 0.0 << 0.0 << false
                               << "Power insensitivity threshold value is missing!";
    }

    void thresholdCheck()
    {
        QFETCH(QString, inverterKw);
        QFETCH(QString, threshold);
        QFETCH(int, unit);
        QFETCH(bool, active);
        QFETCH(double, minimumCurrent);
        QFETCH(double, nominalCurrent);
        QFETCH(double, nominalVoltage);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        LocaleScope scope{QLocale::c()};
        Panel panel;
        // The inverter power is needed for both units: a percentage is converted to watts with it,
        // and an entry in watts is bounded by it.
        field(&panel, "inverter_pn_text")->setText(inverterKw);
        field(&panel, "insensitivity_text")->setText(threshold);
        combo(&panel, "insensitivity_comboBox")->setCurrentIndex(unit);
        QCOMPARE(panel.validateInsensitivityThreshold(active, minimumCurrent, nominalCurrent,
                                                      nominalVoltage),
                 qMakePair(valid, message));
    }

    // A pasted "nan" or "inf" is no power: whatever the filter keeps, a value that passes its
    // check is a finite number of watts.
    void nonFiniteTextIsNeverAValidValue_data()
    {
        QTest::addColumn<QString>("inverterKw");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<int>("unit");
        QTest::newRow("inverter nan") << "nan"
                                      << "5" << 0;
        QTest::newRow("inverter inf") << "inf"
                                      << "5" << 0;
        QTest::newRow("threshold nan, %Pn") << "4"
                                            << "nan" << 0;
        QTest::newRow("threshold nan, W") << "4"
                                          << "nan" << 1;
        QTest::newRow("threshold inf, %Pn") << "4"
                                            << "inf" << 0;
        QTest::newRow("threshold inf, W") << "4"
                                          << "inf" << 1;
    }
    void nonFiniteTextIsNeverAValidValue()
    {
        QFETCH(QString, inverterKw);
        QFETCH(QString, threshold);
        QFETCH(int, unit);
        LocaleScope scope{QLocale::c()};
        Panel panel;
        // The unit is chosen before the text is entered, so the filter meets the text with the
        // unit of the row already set.
        combo(&panel, "insensitivity_comboBox")->setCurrentIndex(unit);
        field(&panel, "inverter_pn_text")->setText("3");
        field(&panel, "inverter_pn_text")->setText(inverterKw);
        field(&panel, "insensitivity_text")->setText(threshold);
        // Either outcome is accepted, because the filter may restore the 3 or keep the text. What
        // is fixed is the link between the two: an accepted entry gives a finite power and a
        // refused one gives NaN.
        if (panel.validateInverterPower().first)
            QVERIFY(std::isfinite(panel.inverterPower()));
        else
            QVERIFY(std::isnan(panel.inverterPower()));
        // The threshold needs both checks to pass, since a valid entry in the threshold field is
        // of no use without a valid inverter power. The limit is switched off by the first
        // argument, so the zeros only fill the call.
        if (panel.validateInverterPower().first
            && panel.validateInsensitivityThreshold(false, 0.0, 0.0, 0.0).first)
            QVERIFY(std::isfinite(panel.insensitivityThreshold()));
        else
            QVERIFY(std::isnan(panel.insensitivityThreshold()));
        // An accepted value must not carry a message as well.
        if (panel.validateInsensitivityThreshold(false, 0.0, 0.0, 0.0).first)
            QVERIFY(panel.validateInsensitivityThreshold(false, 0.0, 0.0, 0.0).second.isEmpty());
    }

    void channelsByConductorCount_data()
    {
        QTest::addColumn<int>("count");
        // One character for each column in the order L1, L2, L3, Total, where 1 means available.
        // Two conductors give "1100": the Total column opens only with the third.
        QTest::addColumn<QString>("enabledColumns");
        QTest::addColumn<QStringList>("units");
        // The unit the panel has to select by itself after the count is set: the only item for one
        // conductor, and the second item, kW (3-p), for two or three.
        QTest::addColumn<int>("unit");
        QTest::newRow("one") << 1 << "1000" << QStringList{"kW (1-p)"} << 0;
        QTest::newRow("two") << 2 << "1100" << QStringList{"kW (1-p)", "kW (3-p)"} << 1;
        QTest::newRow("three") << 3 << "1111" << QStringList{"kW (1-p)", "kW (3-p)"} << 1;
    }

    void channelsByConductorCount()
    {
        QFETCH(int, count);
        QFETCH(QString, enabledColumns);
        QFETCH(QStringList, units);
        QFETCH(int, unit);
        Panel panel;
        const char* columns[] = {"L1", "L2", "L3", "Total"};
        const char* rows[] = {"over", "equal", "under"};
        // Unchecked by the user first: setting the count checks every available box again.
        for (QCheckBox* box : panel.findChildren<QCheckBox*>())
            box->setChecked(false);
        QVERIFY(!panel.isAnyChannelSelected());
        panel.setNumberOfChannels(count);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                // The object names join column and row, for example "L1_over_checkBox", so the two
                // arrays have to match the names in the panel.
                const QString name =
                    QStringLiteral("%1_%2_checkBox").arg(columns[column], rows[row]);
                auto* box = panel.findChild<QCheckBox*>(name);
                const bool enabled = enabledColumns.at(column) == QLatin1Char('1');
                QCOMPARE(box->isEnabled(), enabled);
                QCOMPARE(box->isChecked(), enabled);
                // An unavailable box is also made uncheckable, so setting it by program cannot
                // select a channel that the installation does not have.
                QCOMPARE(box->isCheckable(), enabled);
            }
        }
        QCOMPARE(items(combo(&panel, "inverter_phrase_comboBox")), units);
        QCOMPARE(combo(&panel, "inverter_phrase_comboBox")->currentIndex(), unit);
        // The single-phase answer comes from the selected unit: two conductors select kW (3-p) and
        // so do not count as single-phase.
        QCOMPARE(panel.isSinglePhaseInverter(), unit == 0);
    }

    void invalidConductorCountChangesNothing()
    {
        Panel panel;
        // One conductor gives a state that differs from a fresh panel, which has two units, so a
        // refused count that reset the panel would be noticed.
        panel.setNumberOfChannels(1);
        // Has to stand before the call that warns. Qt Test also fails the function when the
        // expected message never comes, so the warning itself is tested.
        QTest::ignoreMessage(QtWarningMsg, "invalid nrOfChannel: 4");
        panel.setNumberOfChannels(4);
        QCOMPARE(panel.numberOfChannels(), 1);
        QCOMPARE(combo(&panel, "inverter_phrase_comboBox")->count(), 1);
    }

    void settingsTakeThePanelsValues()
    {
        LocaleScope scope{QLocale::c()};
        Panel panel;
        panel.setNumberOfChannels(3);
        field(&panel, "inverter_pn_text")->setText("10");
        field(&panel, "insensitivity_text")->setText("2");
        panel.findChild<QCheckBox*>("L2_equal_checkBox")->setChecked(false);
        // 2% of 10 kW is 200 W; the unit box was left at %Pn.
        QCOMPARE(panel.insensitivityThreshold(), 200.0);
        // With "Pmax = Pn" selected the power is reduced to 0.9 of its value before the factor is
        // applied, about 4359. The second choice below drops the 0.9 and gives about 4843.
        QVERIFY(qFuzzyCompare(panel.reactivePowerLimit(), 10000.0 * 0.9 * 0.48432210483785254));
        combo(&panel, "inverter_pn_comboBox")->setCurrentIndex(1);
        QVERIFY(qFuzzyCompare(panel.reactivePowerLimit(), 10000.0 * 0.48432210483785254));
        Reports::ReportsMicroinstallationSettings settings;
        panel.fillSettings(settings, false);
        QCOMPARE(settings.inverterPower(), 10000.0);
        QCOMPARE(settings.insensitivityThreshold(), 200.0);
        QVERIFY(!settings.isSinglePhase());
        QCOMPARE(int(settings.phaseMode()), 0); // the three-phase unit is selected
        // The box L2_equal that was unchecked above arrives in the settings as the pair (1, 2).
        // The pair (1, 1) shows that its neighbour was left alone.
        QVERIFY(!settings.isWireEnabled(1, 2));
        QVERIFY(settings.isWireEnabled(1, 1));
        // An invalid inverter power leaves NaN values rather than numbers of an old entry.
        field(&panel, "inverter_pn_text")->setText("");
        // The threshold field still holds a valid 2, but a percentage of a missing power has no
        // value in watts, so it becomes NaN too.
        QVERIFY(std::isnan(panel.insensitivityThreshold()));
        QVERIFY(std::isnan(panel.reactivePowerLimit()));
    }
};

VTL_TEST_MAIN(TstVtl15CdrGenerateRaportMicroinstallation)
#include "tst_vtl15cdrgenerateraportmicroinstallation.moc"
