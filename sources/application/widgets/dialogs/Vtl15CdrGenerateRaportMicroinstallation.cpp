/*
 * Turns the inverter power, threshold and channel choices of a panel into the numbers of a
 * microinstallation report. Each edit of a number passes through filterNumericText, which keeps a
 * copy of the text with a decimal point. entries() gathers these copies with the states of the
 * combos and check boxes, and the overloads that take an Entries check and calculate from it
 * without touching a widget. Resulting powers are in watts, and input that cannot be used gives
 * NaN, so validation has to come before fillSettings.
 */
#include "Vtl15CdrGenerateRaportMicroinstallation.h"

#include "FuzzyCompare.h"
#include "ReportsMicroinstallationSettings.h"

#include <QtCore/QLocale>
#include <QtCore/QtDebug>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Compared with the typed number before its conversion to watts; the limit itself is allowed.
constexpr double kMaximumInverterPowerKw = 100.0;
constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kNominalPowerFactor = 0.9;
constexpr int kRememberedDecimals = 2;
// The unit and choice constants are indexes of the form's combo boxes, so reordering the entries
// there changes what is calculated.
constexpr int kThresholdUnitPercent = 0;
constexpr int kThresholdUnitWatt = 1;
constexpr int kChoiceNominal = 0;
constexpr int kChoiceMaximum = 1;
constexpr int kColumns = 4; // L1, L2, L3, total
// The threshold an opening panel offers: 5 % of the inverter's power.
const char* const kOpeningThreshold = "5";

// Whether check box column is available with that many conductors.
bool columnAvailable(int column, int channels)
{
    // L1 is there for any count, L2 for two or three conductors, L3 and the total for three only.
    // Two conductors thus give true, true, false, false.
    if (column == 0)
        return true;
    if (column == 1)
        return channels != 1;
    return channels == 3;
}

// The number of a remembered text (C conventions), and whether it read. A pasted "nan" reads as
// a number but is none: it would pass every range check and give the report a NaN power.
double numberOf(const QString& text, bool* ok)
{
    bool read = false;
    const double value = text.toDouble(&read);
    if (ok)
        *ok = read && !std::isnan(value);
    // An unreadable text gives 0 here, so a caller that passes null for ok must have validated the
    // text first.
    return value;
}

} // namespace

// Numbers are compared as texts, so "5" and "5.0" count as different entries.
bool Vtl15CdrGenerateRaportMicroinstallation::Entries::operator==(const Entries& other) const
{
    return inverterText == other.inverterText && thresholdText == other.thresholdText
        && thresholdUnit == other.thresholdUnit && powerChoice == other.powerChoice
        && singlePhaseInverter == other.singlePhaseInverter && channels == other.channels;
}

Vtl15CdrGenerateRaportMicroinstallation::Entries
Vtl15CdrGenerateRaportMicroinstallation::openingEntries(int channelCount)
{
    Entries entries;
    entries.thresholdText = QLatin1String(kOpeningThreshold);
    entries.thresholdUnit = kThresholdUnitPercent;
    entries.powerChoice = kChoiceNominal;
    // The last unit offered: the three-phase one wherever there is more than one conductor.
    entries.singlePhaseInverter = channelCount == 1;
    // The remainder repeats the column pattern for each row of check boxes, in the order that
    // m_channels uses.
    for (int i = 0; i < kChannelFlagCount; ++i)
        entries.channels << columnAvailable(i % kColumns, channelCount);
    return entries;
}

Vtl15CdrGenerateRaportMicroinstallation::Vtl15CdrGenerateRaportMicroinstallation(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_inverterPower = m_ui.inverter_pn_text;
    m_powerUnit = m_ui.inverter_phrase_comboBox;
    m_pnLabel = m_ui.inverter_pn_label;
    m_pnChoice = m_ui.inverter_pn_comboBox;
    m_threshold = m_ui.insensitivity_text;
    m_thresholdUnit = m_ui.insensitivity_comboBox;
    // Three rows, over, equal and under, each with the columns L1, L2, L3 and total. This order
    // has to agree with openingEntries and is the order in which channelFlags hands the states to
    // the report settings.
    m_channels = {m_ui.L1_over_checkBox,    m_ui.L2_over_checkBox,     m_ui.L3_over_checkBox,
                  m_ui.Total_over_checkBox, m_ui.L1_equal_checkBox,    m_ui.L2_equal_checkBox,
                  m_ui.L3_equal_checkBox,   m_ui.Total_equal_checkBox, m_ui.L1_under_checkBox,
                  m_ui.L2_under_checkBox,   m_ui.L3_under_checkBox,    m_ui.Total_under_checkBox};
    // The units of the inverter's power follow the recording's conductors.
    fillPowerUnits();
    m_powerUnit->setCurrentIndex(0);
    // A style sheet set on the parent reaches all labels and combos below it, not just this panel,
    // and replaces the sheet the parent had.
    if (parentWidget() != nullptr)
        parentWidget()->setStyleSheet(
            QStringLiteral("QLabel { color: white; font-size: 8pt;}"
                           "QComboBox QAbstractItemView{padding: 1px; padding-left:1px; "
                           "text-align:left;}"
                           "QComboBox::item {padding-left:1px;text-align:left;}"
                           "QComboBox::indicator:checked {image: url();}"));
    // The texts and choices of an opening, before the fields are watched.
    const Entries opening = openingEntries(m_channelCount);
    m_inverterPower->setText(opening.inverterText);
    // The slots that keep these copies are not connected yet, so each copy is set by hand beside
    // its field.
    m_inverterText = opening.inverterText;
    m_threshold->setText(opening.thresholdText);
    m_thresholdText = opening.thresholdText;
    m_thresholdUnit->setCurrentIndex(opening.thresholdUnit);
    m_pnChoice->setCurrentIndex(opening.powerChoice);
    connect(m_pnChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdrGenerateRaportMicroinstallation::slotPowerInwertorSelect);
    connect(m_inverterPower, &QLineEdit::textChanged, this,
            &Vtl15CdrGenerateRaportMicroinstallation::slotPowerInwertorTextChanged);
    connect(m_threshold, &QLineEdit::textChanged, this,
            &Vtl15CdrGenerateRaportMicroinstallation::slotPowerInsensitivityTextChanged);
    retranslate();
    slotPowerInwertorSelect();
}

void Vtl15CdrGenerateRaportMicroinstallation::fillPowerUnits()
{
    const QSignalBlocker blocker(m_powerUnit);
    m_powerUnit->clear();
    m_powerUnit->addItem(tr("kW (1-p)"));
    // The one-phase unit always has index 0, which entries and isSinglePhaseInverter rely on. The
    // second unit is offered only with more than one conductor.
    if (m_channelCount != 1)
        m_powerUnit->addItem(tr("kW (3-p)"));
    m_powerUnit->setCurrentIndex(m_powerUnit->count() - 1);
}

void Vtl15CdrGenerateRaportMicroinstallation::retranslate()
{
    m_ui.retranslateUi(this);
    const QStringList units = {tr("kW (1-p)"), tr("kW (3-p)")};
    // Entries are renamed in place, so the chosen index survives a change of language. With one
    // conductor the combo has a single entry and the loop ends after it.
    for (int i = 0; i < m_powerUnit->count() && i < units.size(); ++i)
        m_powerUnit->setItemText(i, units.at(i));
    slotPowerInwertorSelect();
}

void Vtl15CdrGenerateRaportMicroinstallation::slotPowerInwertorSelect()
{
    // Without a current entry the index is -1 and the label keeps its text.
    const int choice = m_pnChoice->currentIndex();
    if (choice == kChoiceNominal)
        m_pnLabel->setText(tr("Pmax = Pn"));
    else if (choice == kChoiceMaximum)
        m_pnLabel->setText(tr("Pmax > Pn"));
}

// Accepts an edit or puts the last accepted text back. The remembered text uses a point, the field
// the given separator. With a comma, "3,456" converts to "3.456", is remembered as "3.46" and
// shown as "3,46"; a following "3,46x" does not read, and the field returns to "3,46".
void Vtl15CdrGenerateRaportMicroinstallation::filterNumericText(QLineEdit* field,
                                                                QString& remembered,
                                                                QChar separator)
{
    const QString text = field->text();
    // An empty field is accepted here so that the user can clear it; the validation reports the
    // missing value later.
    if (text.isEmpty()) {
        remembered.clear();
        return;
    }
    QString converted = text;
    converted.replace(separator, QLatin1Char('.'));
    // A point typed where another separator is in use still reads as a number, but the field has
    // to be rewritten: "3.4" becomes "3,4".
    const bool strayPoint = separator != QLatin1Char('.') && text.contains(QLatin1Char('.'));
    bool ok = false;
    const double value = converted.toDouble(&ok);
    // The setText calls below would otherwise emit textChanged and run this filter again from
    // within itself.
    const QSignalBlocker blocker(field);
    if (!ok) {
        field->setText(QString(remembered).replace(QLatin1Char('.'), separator));
        return;
    }
    remembered = converted;
    const int point = converted.indexOf(QLatin1Char('.'));
    // Counts the characters after the point: "3.456" has size 5 and its point at 1, which leaves 3
    // and exceeds the limit of 2.
    const bool rounded = point >= 0 && converted.size() - point - 1 > kRememberedDecimals;
    if (rounded)
        remembered = QString::number(value, 'f', kRememberedDecimals);
    if (rounded || strayPoint)
        field->setText(QString(remembered).replace(QLatin1Char('.'), separator));
}

void Vtl15CdrGenerateRaportMicroinstallation::slotPowerInwertorTextChanged()
{
    // The separator is read from the default locale at each edit; the remembered text does not
    // depend on it.
    filterNumericText(m_inverterPower, m_inverterText, QLocale().decimalPoint());
}

void Vtl15CdrGenerateRaportMicroinstallation::slotPowerInsensitivityTextChanged()
{
    filterNumericText(m_threshold, m_thresholdText, QLocale().decimalPoint());
}

Vtl15CdrGenerateRaportMicroinstallation::Entries
Vtl15CdrGenerateRaportMicroinstallation::entries() const
{
    Entries entries;
    // The remembered texts are taken instead of the fields' own, because numberOf expects a
    // decimal point whatever the locale shows.
    entries.inverterText = m_inverterText;
    entries.thresholdText = m_thresholdText;
    entries.thresholdUnit = m_thresholdUnit->currentIndex();
    entries.powerChoice = m_pnChoice->currentIndex();
    entries.singlePhaseInverter = m_powerUnit->currentIndex() == 0;
    entries.channels = channelFlags();
    return entries;
}

Vtl15CdrGenerateRaportMicroinstallation::Validation
Vtl15CdrGenerateRaportMicroinstallation::validateInverterPower() const
{
    return validateInverterPower(entries());
}

Vtl15CdrGenerateRaportMicroinstallation::Validation
Vtl15CdrGenerateRaportMicroinstallation::validateInverterPower(const Entries& entries)
{
    if (entries.inverterText.isEmpty())
        return {false, tr("Power inverter value is missing!")};
    bool ok = false;
    const double value = numberOf(entries.inverterText, &ok);
    if (!ok)
        return {false, tr("Conversion error!")};
    // A typed 0.001 has already been rounded to 0.00 by the filter and fails here. 100 passes and
    // 100.01 does not.
    if (value <= 0.0 || value > kMaximumInverterPowerKw)
        return {false, tr("Correct power inverter value must be between 0.01 and 100 kW.")};
    return {true, QString()};
}

double Vtl15CdrGenerateRaportMicroinstallation::inverterPower() const
{
    return inverterPower(entries());
}

// Converts kilowatts to watts, so "3.68" gives 3680. The NaN of an invalid power carries on into
// the reactive power limit and into a threshold given in percent.
double Vtl15CdrGenerateRaportMicroinstallation::inverterPower(const Entries& entries)
{
    if (!validateInverterPower(entries).first)
        return kNaN;
    return numberOf(entries.inverterText, nullptr) * kWattsPerKilowatt;
}

Vtl15CdrGenerateRaportMicroinstallation::Validation
Vtl15CdrGenerateRaportMicroinstallation::validateInsensitivityThreshold(bool minimumCurrentActive,
                                                                        double minimumCurrent,
                                                                        double nominalCurrent,
                                                                        double nominalVoltage) const
{
    return validateInsensitivityThreshold(entries(), minimumCurrentActive, minimumCurrent,
                                          nominalCurrent, nominalVoltage);
}

Vtl15CdrGenerateRaportMicroinstallation::Validation
Vtl15CdrGenerateRaportMicroinstallation::validateInsensitivityThreshold(const Entries& entries,
                                                                        bool minimumCurrentActive,
                                                                        double minimumCurrent,
                                                                        double nominalCurrent,
                                                                        double nominalVoltage)
{
    if (entries.thresholdText.isEmpty())
        return {false, tr("Power insensitivity threshold value is missing!")};
    bool ok = false;
    const double value = numberOf(entries.thresholdText, &ok);
    const int unit = entries.thresholdUnit;
    // NaN if the inverter's own text is invalid. The comparison with the current limit is then
    // false for a percentage, which is judged by its own range alone, so the inverter power needs
    // its separate validation.
    const double power = inverterPower(entries);
    // Both forms are worked out whichever was typed: with a 10 kW inverter, 5 % is 500 W and 500 W
    // is 5 %.
    const double inWatts = unit == kThresholdUnitPercent ? power * value / 100.0 : value;
    const double inPercent = unit == kThresholdUnitPercent ? value : value * 100.0 / power;
    if (!ok)
        return {false, tr("Conversion error!")};
    // The minimum current is a percentage of the nominal one: 1 % of 5 A at 230 V gives 11.5 W. A
    // threshold equal to the limit is refused too.
    const double limit = minimumCurrent * nominalCurrent / 100.0 * nominalVoltage;
    const bool underLimit = minimumCurrentActive && limit >= inWatts;
    const bool notPositive = value <= 0.0;
    const bool overPercent = unit == kThresholdUnitPercent && inPercent > 100.0;
    const bool overInverter = unit == kThresholdUnitWatt && fuzzyGreater(inWatts, power);
    if (!underLimit && !notPositive && !overPercent && !overInverter)
        return {true, QString()};

    const QString watt = tr("W");
    const QString wattText = QStringLiteral("%1 %2").arg(QString::number(inWatts), watt);
    QString valueText;
    // A percentage is shown with its power, such as "5% (500 W)". The message for a value that is
    // not positive does not quote it.
    if (!notPositive)
        valueText = unit == kThresholdUnitPercent
            ? QStringLiteral("%1% (%2)").arg(QString::number(inPercent), wattText)
            : wattText;
    const QString head = tr("Power insensitivity threshold value") + QLatin1Char(' ');
    // Several tests can fail at once, and the first in this order is reported. A threshold of 0
    // with an active current limit fails two of them and gets the message that it must be bigger
    // than 0. Being under the limit is the only case left at the end.
    if (overPercent)
        return {false,
                head + valueText + QLatin1Char(' ')
                    + tr("is above allowed threshold value of 100%!")};
    if (overInverter)
        return {false, head + tr("is bigger than power inverter value!")};
    if (notPositive)
        return {false, head + tr("must be bigger than 0.")};
    return {false,
            head + valueText + QLatin1Char(' ') + tr("is under limit") + QLatin1Char(' ')
                + QString::number(limit) + QLatin1Char(' ') + watt + QLatin1Char('!')};
}

double Vtl15CdrGenerateRaportMicroinstallation::insensitivityThreshold() const
{
    return insensitivityThreshold(entries());
}

double Vtl15CdrGenerateRaportMicroinstallation::insensitivityThreshold(const Entries& entries)
{
    // With the current limit switched off the three zeros have no effect. A threshold below that
    // limit therefore still returns its value here; only the full validation reports it.
    if (!validateInsensitivityThreshold(entries, false, 0.0, 0.0, 0.0).first)
        return kNaN;
    const double value = numberOf(entries.thresholdText, nullptr);
    if (entries.thresholdUnit == kThresholdUnitPercent)
        return value * inverterPower(entries) / 100.0;
    return value;
}

double Vtl15CdrGenerateRaportMicroinstallation::reactivePowerLimit() const
{
    return reactivePowerLimit(entries());
}

double Vtl15CdrGenerateRaportMicroinstallation::reactivePowerLimit(const Entries& entries)
{
    // The nominal choice first takes 90 % of the inverter's power: 10 kW enters the product as
    // 9000 W, and as 10000 W with the maximum choice. Any other index, such as -1 for no entry,
    // gives NaN.
    if (entries.powerChoice == kChoiceNominal)
        return inverterPower(entries) * kNominalPowerFactor * kTanPhiAtPowerFactor09;
    if (entries.powerChoice == kChoiceMaximum)
        return inverterPower(entries) * kTanPhiAtPowerFactor09;
    return kNaN;
}

bool Vtl15CdrGenerateRaportMicroinstallation::isSinglePhaseInverter() const
{
    return m_powerUnit->currentIndex() == 0;
}

bool Vtl15CdrGenerateRaportMicroinstallation::isNominalPowerChosen() const
{
    return m_pnChoice->currentIndex() == kChoiceNominal;
}

void Vtl15CdrGenerateRaportMicroinstallation::setNumberOfChannels(int count)
{
    // A count outside 1 to 3 is logged and leaves the panel as it was.
    if (count < 1 || count > 3) {
        qWarning() << "invalid nrOfChannel:" << count;
        return;
    }
    // Stored first because fillPowerUnits below reads it to decide which units to offer.
    m_channelCount = count;
    // The columns the recording has, checked, and the unit of its conductors, as an opening
    // gives them.
    const Entries opening = openingEntries(count);
    for (int i = 0; i < m_channels.size(); ++i) {
        QCheckBox* box = m_channels.at(i);
        const bool enabled = opening.channels.value(i);
        // Qt ignores setChecked on a button that is not checkable. A box switched off by an
        // earlier call, such as L2 after a count of 1, must be made checkable again before it can
        // be checked.
        box->setCheckable(true);
        box->setChecked(enabled);
        box->setCheckable(enabled);
        box->setEnabled(enabled);
    }
    // The list is built anew, so a unit the user chose before is not kept.
    fillPowerUnits();
    m_powerUnit->setCurrentIndex(opening.singlePhaseInverter ? 0 : m_powerUnit->count() - 1);
}

QList<bool> Vtl15CdrGenerateRaportMicroinstallation::channelFlags() const
{
    QList<bool> flags;
    // Columns the recording lacks read as false, since setNumberOfChannels unchecks their boxes.
    for (const QCheckBox* box : m_channels)
        flags << box->isChecked();
    return flags;
}

bool Vtl15CdrGenerateRaportMicroinstallation::isAnyChannelSelected() const
{
    return channelFlags().contains(true);
}

void Vtl15CdrGenerateRaportMicroinstallation::fillSettings(
    Reports::ReportsMicroinstallationSettings& settings, bool singlePhaseRecording) const
{
    fillSettings(entries(), settings, singlePhaseRecording);
}

void Vtl15CdrGenerateRaportMicroinstallation::fillSettings(
    const Entries& entries, Reports::ReportsMicroinstallationSettings& settings,
    bool singlePhaseRecording)
{
    // Nothing is refused here: invalid entries reach the settings as NaN. The second argument is 1
    // for a one-phase inverter and 0 otherwise, independent of whether the recording itself is
    // single-phase.
    settings.set(singlePhaseRecording, entries.singlePhaseInverter ? 1 : 0, inverterPower(entries),
                 insensitivityThreshold(entries), reactivePowerLimit(entries), entries.channels);
}

} // namespace Vtl15
