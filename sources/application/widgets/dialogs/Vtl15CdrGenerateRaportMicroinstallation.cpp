#include "Vtl15CdrGenerateRaportMicroinstallation.h"

#include "FuzzyCompare.h"
#include "ReportsMicroinstallationSettings.h"

#include <QtCore/QLocale>
#include <QtCore/QtDebug>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMaximumInverterPowerKw = 100.0;
constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kNominalPowerFactor = 0.9;
constexpr int kRememberedDecimals = 2;
constexpr int kThresholdUnitPercent = 0;
constexpr int kThresholdUnitWatt = 1;
constexpr int kChoiceNominal = 0;
constexpr int kChoiceMaximum = 1;
constexpr int kColumns = 4; // L1, L2, L3, total

// The labels of the power-and-phase group: object name, text, grid row and column.
struct LabelRow
{
    const char* name;
    const char* text;
    int row;
    int column;
    int columnSpan;
};

const LabelRow kLabels[] = {
    {"L1_label", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrGenerateRaportMicroinstallation", "L1"), 0, 1,
     1},
    {"L2_label", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrGenerateRaportMicroinstallation", "L2"), 0, 2,
     1},
    {"L3_label", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrGenerateRaportMicroinstallation", "L3"), 0, 3,
     1},
    {"Total_label", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrGenerateRaportMicroinstallation", "3-phases"),
     0, 4, 1},
    {"over_P0_label", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrGenerateRaportMicroinstallation", "P > 0"),
     1, 0, 1},
    {"equal_P0_label", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrGenerateRaportMicroinstallation", "P = 0"),
     2, 0, 1},
    {"under_P0_label", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrGenerateRaportMicroinstallation", "P < 0"),
     3, 0, 1},
    {"description_power_label_over",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrGenerateRaportMicroinstallation",
                       "Power consumption: P > 0"),
     5, 0, 4},
    {"description_power_label",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrGenerateRaportMicroinstallation", "Power generation: P < 0"),
     6, 0, 4},
};

// Rows of the check boxes (object name prefix of the row) and their columns.
const char* const kRowNames[] = {"over", "equal", "under"};
const char* const kColumnNames[] = {"L1", "L2", "L3", "Total"};

// Whether check box column is available with that many conductors.
bool columnAvailable(int column, int channels)
{
    if (column == 0)
        return true;
    if (column == 1)
        return channels != 1;
    return channels == 3;
}

// The number of a remembered text (C conventions), and whether it read.
double numberOf(const QString& text, bool* ok)
{
    return text.toDouble(ok);
}

} // namespace

Vtl15CdrGenerateRaportMicroinstallation::Vtl15CdrGenerateRaportMicroinstallation(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    m_thresholdUnit->addItem(tr("%Pn"));
    m_thresholdUnit->addItem(tr("W"));
    fillPowerUnits();
    m_powerUnit->setCurrentIndex(0);
    m_pnChoice->addItem(tr("Pn"));
    m_pnChoice->addItem(tr("Pmax"));
    m_thresholdUnit->setCurrentIndex(0);
    m_pnChoice->setCurrentIndex(0);
    if (parentWidget() != nullptr)
        parentWidget()->setStyleSheet(
            QStringLiteral("QLabel { color: white; font-size: 8pt;}"
                           "QComboBox QAbstractItemView{padding: 1px; padding-left:1px; "
                           "text-align:left;}"
                           "QComboBox::item {padding-left:1px;text-align:left;}"
                           "QComboBox::indicator:checked {image: url();}"));
    connect(m_pnChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdrGenerateRaportMicroinstallation::slotPowerInwertorSelect);
    connect(m_inverterPower, &QLineEdit::textChanged, this,
            &Vtl15CdrGenerateRaportMicroinstallation::slotPowerInwertorTextChanged);
    m_thresholdText = m_threshold->text();
    connect(m_threshold, &QLineEdit::textChanged, this,
            &Vtl15CdrGenerateRaportMicroinstallation::slotPowerInsensitivityTextChanged);
    retranslate();
    slotPowerInwertorSelect();
}

void Vtl15CdrGenerateRaportMicroinstallation::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdrGenerateRaportMicroinstallation"));
    resize(794, 237);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_7"));
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    outer->addLayout(grid);

    m_inverterGroup = new QGroupBox(this);
    m_inverterGroup->setObjectName(QStringLiteral("inverter_groupBox"));
    auto* inverterGrid = new QGridLayout(m_inverterGroup);
    inverterGrid->setObjectName(QStringLiteral("gridLayout_2"));
    m_powerLabel = new QLabel(m_inverterGroup);
    m_powerLabel->setObjectName(QStringLiteral("inverter_power_label"));
    inverterGrid->addWidget(m_powerLabel, 0, 0);
    m_inverterPower = new QLineEdit(m_inverterGroup);
    m_inverterPower->setObjectName(QStringLiteral("inverter_pn_text"));
    m_inverterPower->setMinimumWidth(80);
    inverterGrid->addWidget(m_inverterPower, 0, 1);
    m_powerUnit = new QComboBox(m_inverterGroup);
    m_powerUnit->setObjectName(QStringLiteral("inverter_phrase_comboBox"));
    m_powerUnit->setMinimumWidth(80);
    m_powerUnit->setEditable(false);
    inverterGrid->addWidget(m_powerUnit, 0, 2);
    m_pnLabel = new QLabel(m_inverterGroup);
    m_pnLabel->setObjectName(QStringLiteral("inverter_pn_label"));
    m_pnLabel->setAlignment(Qt::AlignCenter);
    m_pnLabel->setMaximumHeight(40);
    inverterGrid->addWidget(m_pnLabel, 1, 0, 1, 2);
    m_pnChoice = new QComboBox(m_inverterGroup);
    m_pnChoice->setObjectName(QStringLiteral("inverter_pn_comboBox"));
    m_pnChoice->setMinimumWidth(80);
    inverterGrid->addWidget(m_pnChoice, 1, 2);
    grid->addWidget(m_inverterGroup, 0, 0);

    m_insensitivityGroup = new QGroupBox(this);
    m_insensitivityGroup->setObjectName(QStringLiteral("insensitivity_groupBox"));
    m_insensitivityGroup->setMaximumWidth(200);
    auto* insensitivityGrid = new QGridLayout(m_insensitivityGroup);
    insensitivityGrid->setObjectName(QStringLiteral("gridLayout_3"));
    m_insensitivityLabel = new QLabel(m_insensitivityGroup);
    m_insensitivityLabel->setObjectName(QStringLiteral("insensitivity_label"));
    insensitivityGrid->addWidget(m_insensitivityLabel, 0, 0, 1, 2);
    m_threshold = new QLineEdit(m_insensitivityGroup);
    m_threshold->setObjectName(QStringLiteral("insensitivity_text"));
    m_threshold->setMinimumWidth(60);
    m_threshold->setText(QStringLiteral("5"));
    insensitivityGrid->addWidget(m_threshold, 1, 0);
    m_thresholdUnit = new QComboBox(m_insensitivityGroup);
    m_thresholdUnit->setObjectName(QStringLiteral("insensitivity_comboBox"));
    m_thresholdUnit->setMinimumWidth(60);
    m_thresholdUnit->setMaximumWidth(65);
    insensitivityGrid->addWidget(m_thresholdUnit, 1, 1);
    grid->addWidget(m_insensitivityGroup, 0, 1);

    m_phaseGroup = new QGroupBox(this);
    m_phaseGroup->setObjectName(QStringLiteral("phrase_groupBox"));
    m_phaseGroup->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* phaseGrid = new QGridLayout(m_phaseGroup);
    phaseGrid->setObjectName(QStringLiteral("gridLayout_4"));
    for (const LabelRow& row : kLabels) {
        auto* label = new QLabel(m_phaseGroup);
        label->setObjectName(QLatin1String(row.name));
        if (row.row == 0)
            label->setMargin(1);
        phaseGrid->addWidget(label, row.row, row.column, 1, row.columnSpan);
        m_texts << label;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* box = new QCheckBox(m_phaseGroup);
            box->setObjectName(
                QStringLiteral("%1_%2_checkBox")
                    .arg(QLatin1String(kColumnNames[column]), QLatin1String(kRowNames[row])));
            box->setChecked(true);
            phaseGrid->addWidget(box, row + 1, column + 1);
            m_channels << box;
        }
    }
    auto* line = new QFrame(m_phaseGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    phaseGrid->addWidget(line, 4, 0, 1, 5);
    grid->addWidget(m_phaseGroup, 0, 2);
}

void Vtl15CdrGenerateRaportMicroinstallation::fillPowerUnits()
{
    const QSignalBlocker blocker(m_powerUnit);
    m_powerUnit->clear();
    m_powerUnit->addItem(tr("kW (1-p)"));
    if (m_channelCount != 1)
        m_powerUnit->addItem(tr("kW (3-p)"));
    m_powerUnit->setCurrentIndex(m_powerUnit->count() - 1);
}

void Vtl15CdrGenerateRaportMicroinstallation::retranslate()
{
    m_inverterGroup->setTitle(tr("Inverter (cosφ = 1)"));
    m_powerLabel->setText(tr("Power"));
    m_insensitivityGroup->setTitle(tr("Insensitivity threshold"));
    m_insensitivityLabel->setText(tr("Power insensitivity \nthreshold P = 0"));
    m_phaseGroup->setTitle(tr("Power and phase"));
    for (int i = 0; i < m_texts.size(); ++i)
        m_texts.at(i)->setText(tr(kLabels[i].text));
    const QStringList units = {tr("kW (1-p)"), tr("kW (3-p)")};
    for (int i = 0; i < m_powerUnit->count() && i < units.size(); ++i)
        m_powerUnit->setItemText(i, units.at(i));
    m_thresholdUnit->setItemText(0, tr("%Pn"));
    m_thresholdUnit->setItemText(1, tr("W"));
    m_pnChoice->setItemText(0, tr("Pn"));
    m_pnChoice->setItemText(1, tr("Pmax"));
    slotPowerInwertorSelect();
}

void Vtl15CdrGenerateRaportMicroinstallation::slotPowerInwertorSelect()
{
    const int choice = m_pnChoice->currentIndex();
    if (choice == kChoiceNominal)
        m_pnLabel->setText(tr("Pmax = Pn"));
    else if (choice == kChoiceMaximum)
        m_pnLabel->setText(tr("Pmax > Pn"));
}

void Vtl15CdrGenerateRaportMicroinstallation::filterNumericText(QLineEdit* field,
                                                                QString& remembered,
                                                                QChar separator)
{
    const QString text = field->text();
    if (text.isEmpty()) {
        remembered.clear();
        return;
    }
    QString converted = text;
    converted.replace(separator, QLatin1Char('.'));
    const bool strayPoint = separator != QLatin1Char('.') && text.contains(QLatin1Char('.'));
    bool ok = false;
    const double value = converted.toDouble(&ok);
    const QSignalBlocker blocker(field);
    if (!ok) {
        field->setText(QString(remembered).replace(QLatin1Char('.'), separator));
        return;
    }
    remembered = converted;
    const int point = converted.indexOf(QLatin1Char('.'));
    const bool rounded = point >= 0 && converted.size() - point - 1 > kRememberedDecimals;
    if (rounded)
        remembered = QString::number(value, 'f', kRememberedDecimals);
    if (rounded || strayPoint)
        field->setText(QString(remembered).replace(QLatin1Char('.'), separator));
}

void Vtl15CdrGenerateRaportMicroinstallation::slotPowerInwertorTextChanged()
{
    filterNumericText(m_inverterPower, m_inverterText, QLocale().decimalPoint());
}

void Vtl15CdrGenerateRaportMicroinstallation::slotPowerInsensitivityTextChanged()
{
    filterNumericText(m_threshold, m_thresholdText, QLocale().decimalPoint());
}

Vtl15CdrGenerateRaportMicroinstallation::Validation
Vtl15CdrGenerateRaportMicroinstallation::validateInverterPower() const
{
    if (m_inverterText.isEmpty())
        return {false, tr("Power inverter value is missing!")};
    bool ok = false;
    const double value = numberOf(m_inverterText, &ok);
    if (!ok)
        return {false, tr("Conversion error!")};
    if (value <= 0.0 || value > kMaximumInverterPowerKw)
        return {false, tr("Correct power inverter value must be between 0.01 and 100 kW.")};
    return {true, QString()};
}

double Vtl15CdrGenerateRaportMicroinstallation::inverterPower() const
{
    if (!validateInverterPower().first)
        return kNaN;
    return numberOf(m_inverterText, nullptr) * kWattsPerKilowatt;
}

Vtl15CdrGenerateRaportMicroinstallation::Validation
Vtl15CdrGenerateRaportMicroinstallation::validateInsensitivityThreshold(bool minimumCurrentActive,
                                                                        double minimumCurrent,
                                                                        double nominalCurrent,
                                                                        double nominalVoltage) const
{
    if (m_thresholdText.isEmpty())
        return {false, tr("Power insensitivity threshold value is missing!")};
    bool ok = false;
    const double value = numberOf(m_thresholdText, &ok);
    const int unit = m_thresholdUnit->currentIndex();
    const double power = inverterPower();
    const double inWatts = unit == kThresholdUnitPercent ? power * value / 100.0 : value;
    const double inPercent = unit == kThresholdUnitPercent ? value : value * 100.0 / power;
    if (!ok)
        return {false, tr("Conversion error!")};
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
    if (!notPositive)
        valueText = unit == kThresholdUnitPercent
            ? QStringLiteral("%1% (%2)").arg(QString::number(inPercent), wattText)
            : wattText;
    const QString head = tr("Power insensitivity threshold value") + QLatin1Char(' ');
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
    if (!validateInsensitivityThreshold(false, 0.0, 0.0, 0.0).first)
        return kNaN;
    const double value = numberOf(m_thresholdText, nullptr);
    if (m_thresholdUnit->currentIndex() == kThresholdUnitPercent)
        return value * inverterPower() / 100.0;
    return value;
}

double Vtl15CdrGenerateRaportMicroinstallation::reactivePowerLimit() const
{
    const int choice = m_pnChoice->currentIndex();
    if (choice == kChoiceNominal)
        return inverterPower() * kNominalPowerFactor * kTanPhiAtPowerFactor09;
    if (choice == kChoiceMaximum)
        return inverterPower() * kTanPhiAtPowerFactor09;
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
    if (count < 1 || count > 3) {
        qWarning() << "invalid nrOfChannel:" << count;
        return;
    }
    m_channelCount = count;
    for (int i = 0; i < m_channels.size(); ++i) {
        QCheckBox* box = m_channels.at(i);
        const bool enabled = columnAvailable(i % kColumns, count);
        box->setCheckable(true);
        box->setChecked(enabled);
        box->setCheckable(enabled);
        box->setEnabled(enabled);
    }
    fillPowerUnits();
}

QList<bool> Vtl15CdrGenerateRaportMicroinstallation::channelFlags() const
{
    QList<bool> flags;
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
    settings.set(singlePhaseRecording, isSinglePhaseInverter() ? 1 : 0, inverterPower(),
                 insensitivityThreshold(), reactivePowerLimit(), channelFlags());
}

} // namespace Vtl15
