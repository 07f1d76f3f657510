#include "Vtl15CwvPoint.h"

#include "ComboBoxWidgetAdapter.h"
#include "CommonRepresentationsClamps.h"
#include "FormFont.h"
#include "ListSettingsControllers.h"
#include "TimePeriodsSettingsController.h"
#include "TransducerSettingsWidgetController.h"
#include "TransducerWidget.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDateTimeInterval.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgLineEdit.h"
#include "Vtl15CwgMinimumCurrent.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <iterator>

namespace Vtl15 {

namespace {

const char kContext[] = "Vtl15CwvPoint";
constexpr int kPointNameMaxLength = 256;
constexpr int kMaxVisibleItems = 99;
constexpr int kMainsIconSizePx = 16;
constexpr quint8 kScheduledStart = 3;
constexpr quint8 kAutomaticProbes = 16;
constexpr quint8 kHalfPeriodAveraging = 1;

const char* const kPointPictures[] = {
    ":/pixmaps/modules/configuration/defaults/icon_registration_point_name_1.png",
    ":/pixmaps/modules/configuration/defaults/icon_registration_point_name_2.png",
    ":/pixmaps/modules/configuration/defaults/icon_registration_point_name_3.png",
    ":/pixmaps/modules/configuration/defaults/icon_registration_point_name_4.png",
};
const char kRecordingPointPicture[] =
    ":/pixmaps/modules/configuration/defaults/icon_registration_point_name_0.png";

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

QGroupBox* newGroup(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setFont(formFont(true));
    return group;
}

template <typename Widget>
Widget* newChild(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(formFont(false));
    return widget;
}

const Vtl15CmgModelDescription* modelOf(const Vtl15CpsGeneral& general)
{
    const Vtl15IpsAnalyzerCapabilities* model = general.analyzer();
    if (!model)
        return nullptr;
    return Vtl15CmgModelCatalogue::instance().descriptionOf(model);
}

QString probeText(quint8 code)
{
    return QString::fromStdString(CommonRepresentations::clampDisplayName(code));
}

} // namespace

Vtl15CwvPoint::Vtl15CwvPoint(QWidget* parent)
    : Vtl15IwvSettings(parent)
    , m_formatter(QString(), tr("A"), 3, 0)
{
    setupForm();

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15IwvSettings::slotChanged));
    connect(m_pointName, &QLineEdit::editingFinished, this, &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgComboBox* box :
         {m_clampsType, m_nominalUn, m_nominalFn, m_mainsSystem, m_averaging, m_trigger})
        connect(box, &Vtl15CwgComboBox::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    connect(m_dateTime, &Vtl15CwgDateTimeInterval::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    for (Vtl::TransducerWidget* transducer : {m_voltageTransducer, m_currentTransducer}) {
        connect(transducer, &QGroupBox::clicked, this,
                QOverload<bool>::of(&Vtl15IwvSettings::slotChanged));
        // Through the page's signal, so that a reload with the page's signals blocked can never
        // start a store of half-loaded controls.
        connect(transducer, &Vtl::TransducerWidget::valueChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    }
    for (Vtl15CwgCheckBox* box : {m_currentN, m_voltageNpe})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15IwvSettings::slotChanged));
    connect(m_hysteresis, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            QOverload<double>::of(&Vtl15IwvSettings::slotChanged));
    for (QRadioButton* button : {m_currentMeasured, m_currentCalculated})
        connect(button, &QRadioButton::toggled, this,
                QOverload<bool>::of(&Vtl15IwvSettings::slotChanged));
    connect(m_minimumCurrent, &Vtl15CwgMinimumCurrent::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);

    createControllers();
    retranslateTransducers();
}

Vtl15CwvPoint::~Vtl15CwvPoint() = default;

void Vtl15CwvPoint::setupForm()
{
    setObjectName(QStringLiteral("Vtl15CwvPoint"));
    setStyleSheet(QString());
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));

    // Left column: the point, its name and hysteresis, the mains system and the nominal values.
    auto* left = new QVBoxLayout();
    left->setObjectName(QStringLiteral("verticalLayout"));
    auto* nameRow = new QHBoxLayout();
    nameRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_pointPicture = new QLabel(this);
    m_pointPicture->setObjectName(QStringLiteral("PointPicture"));
    m_pointPicture->setPixmap(QPixmap(QString::fromLatin1(kPointPictures[0])));
    nameRow->addWidget(m_pointPicture);
    m_nameGroup = newGroup(this, "groupBox");
    auto* nameLayout = new QHBoxLayout(m_nameGroup);
    nameLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_pointName = newChild<Vtl15CwgLineEdit>(m_nameGroup, "PointName");
    m_pointName->setMaxLength(kPointNameMaxLength);
    nameLayout->addWidget(m_pointName);
    nameRow->addWidget(m_nameGroup, 1);
    left->addLayout(nameRow);

    m_hysteresisGroup = newGroup(this, "groupBox_8");
    auto* hysteresisLayout = new QHBoxLayout(m_hysteresisGroup);
    hysteresisLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_hysteresis = newChild<Vtl15CwgDoubleSpinBox>(m_hysteresisGroup, "MeasurmentHisteresis");
    m_hysteresis->setDecimals(1);
    m_hysteresis->setReadOnly(false);
    hysteresisLayout->addWidget(m_hysteresis);
    m_hysteresisUnit = newChild<QLabel>(m_hysteresisGroup, "label_18");
    hysteresisLayout->addWidget(m_hysteresisUnit);
    hysteresisLayout->addStretch(1);
    left->addWidget(m_hysteresisGroup);

    m_mainsGroup = newGroup(this, "groupBox_2");
    auto* mainsLayout = new QVBoxLayout(m_mainsGroup);
    mainsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_mainsSystem = newChild<Vtl15CwgComboBox>(m_mainsGroup, "MainsSystem");
    m_mainsSystem->setIconSize(QSize(kMainsIconSizePx, kMainsIconSizePx));
    m_mainsSystem->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    mainsLayout->addWidget(m_mainsSystem);
    m_mainsPicture = newChild<QLabel>(m_mainsGroup, "MainsPicture");
    m_mainsPicture->setAlignment(Qt::AlignCenter);
    mainsLayout->addWidget(m_mainsPicture, 1);
    left->addWidget(m_mainsGroup, 1);

    m_nominalGroup = newGroup(this, "groupBox_4");
    auto* nominalLayout = new QGridLayout(m_nominalGroup);
    nominalLayout->setObjectName(QStringLiteral("gridLayout_2"));
    m_nominalUnLabel = newChild<QLabel>(m_nominalGroup, "label_4_5");
    m_nominalUn = newChild<Vtl15CwgComboBox>(m_nominalGroup, "MainsNominalUn");
    m_nominalUnUnit = newChild<QLabel>(m_nominalGroup, "label_4_6");
    m_nominalFnLabel = newChild<QLabel>(m_nominalGroup, "label_4_7");
    m_nominalFn = newChild<Vtl15CwgComboBox>(m_nominalGroup, "MainsNominalFn");
    m_nominalFnUnit = newChild<QLabel>(m_nominalGroup, "label_4_8");
    nominalLayout->addWidget(m_nominalUnLabel, 0, 0);
    nominalLayout->addWidget(m_nominalUn, 0, 1);
    nominalLayout->addWidget(m_nominalUnUnit, 0, 2);
    nominalLayout->addWidget(m_nominalFnLabel, 1, 0);
    nominalLayout->addWidget(m_nominalFn, 1, 1);
    nominalLayout->addWidget(m_nominalFnUnit, 1, 2);
    left->addWidget(m_nominalGroup);
    layout->addLayout(left, 0, 0);

    // Middle column: averaging and triggering with the schedule, the additional measurements.
    auto* middle = new QVBoxLayout();
    middle->setObjectName(QStringLiteral("verticalLayout_3"));
    m_triggeringGroup = newGroup(this, "groupBox_7");
    auto* triggeringLayout = new QGridLayout(m_triggeringGroup);
    triggeringLayout->setObjectName(QStringLiteral("gridLayout_3"));
    m_averagingLabel = newChild<QLabel>(m_triggeringGroup, "label_2");
    m_averaging = newChild<Vtl15CwgComboBox>(m_triggeringGroup, "AveragingTime");
    m_averaging->setMaxVisibleItems(kMaxVisibleItems);
    m_triggerLabel = newChild<QLabel>(m_triggeringGroup, "label_7_2");
    m_trigger = newChild<Vtl15CwgComboBox>(m_triggeringGroup, "Trigger");
    m_trigger->setMaxVisibleItems(kMaxVisibleItems);
    triggeringLayout->addWidget(m_averagingLabel, 0, 0);
    triggeringLayout->addWidget(m_averaging, 0, 1);
    triggeringLayout->addWidget(m_triggerLabel, 1, 0);
    triggeringLayout->addWidget(m_trigger, 1, 1);
    m_scheduleGroup = newGroup(m_triggeringGroup, "ScheduleLoggingBox");
    m_scheduleGroup->setEnabled(false);
    auto* scheduleLayout = new QVBoxLayout(m_scheduleGroup);
    scheduleLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    m_dateTime = newChild<Vtl15CwgDateTimeInterval>(m_scheduleGroup, "dateTime");
    scheduleLayout->addWidget(m_dateTime);
    triggeringLayout->addWidget(m_scheduleGroup, 2, 0, 1, 2);
    middle->addWidget(m_triggeringGroup);

    m_additionalGroup = newGroup(this, "groupBox_3");
    auto* additionalLayout = new QGridLayout(m_additionalGroup);
    additionalLayout->setObjectName(QStringLiteral("gridLayout_4"));
    m_currentN = newChild<Vtl15CwgCheckBox>(m_additionalGroup, "checkBox_currentN");
    m_currentMeasured = newChild<QRadioButton>(m_additionalGroup, "radioButton_current_measured");
    m_currentMeasured->setChecked(true);
    m_currentCalculated =
        newChild<QRadioButton>(m_additionalGroup, "radioButton_current_calculated");
    m_voltageNpe = newChild<Vtl15CwgCheckBox>(m_additionalGroup, "checkBox_voltageNPE");
    additionalLayout->addWidget(m_currentN, 0, 0, 1, 2);
    additionalLayout->addWidget(m_currentMeasured, 1, 0);
    additionalLayout->addWidget(m_currentCalculated, 1, 1);
    additionalLayout->addWidget(m_voltageNpe, 2, 0, 1, 2);
    middle->addWidget(m_additionalGroup);
    middle->addStretch(1);
    layout->addLayout(middle, 0, 1);

    // Right column: probes, current limit and transducers.
    auto* right = new QVBoxLayout();
    right->setObjectName(QStringLiteral("verticalLayout_5"));
    m_clampsGroup = newGroup(this, "clampsGroupBox");
    auto* clampsLayout = new QGridLayout(m_clampsGroup);
    clampsLayout->setObjectName(QStringLiteral("gridLayout_5"));
    m_clampsType = newChild<Vtl15CwgComboBox>(m_clampsGroup, "ClampsType");
    m_clampsMaxLabel = newChild<QLabel>(m_clampsGroup, "label");
    m_clampsMax = newChild<QLabel>(m_clampsGroup, "labelClampsMax");
    m_clampsMax->setText(QStringLiteral("0"));
    clampsLayout->addWidget(m_clampsType, 0, 0, 1, 2);
    clampsLayout->addWidget(m_clampsMaxLabel, 1, 0);
    clampsLayout->addWidget(m_clampsMax, 1, 1);
    right->addWidget(m_clampsGroup);

    m_minimumCurrent = new Vtl15CwgMinimumCurrent(this);
    m_minimumCurrent->setObjectName(QStringLiteral("groupBox_MinimumCurrent"));
    m_minimumCurrent->setFont(formFont(true));
    m_minimumCurrent->setDecimals(2);
    right->addWidget(m_minimumCurrent);

    m_voltageTransducer = new Vtl::TransducerWidget(this);
    m_voltageTransducer->setObjectName(QStringLiteral("groupVotageTransducer"));
    m_voltageTransducer->setCheckable(true);
    m_voltageTransducer->setChecked(true);
    right->addWidget(m_voltageTransducer);
    m_currentTransducer = new Vtl::TransducerWidget(this);
    m_currentTransducer->setObjectName(QStringLiteral("groupCurrentTransducer"));
    m_currentTransducer->setCheckable(true);
    right->addWidget(m_currentTransducer);
    right->addStretch(1);
    layout->addLayout(right, 0, 2);

    setTabOrder(m_pointName, m_hysteresis);
    retranslateForm();
}

void Vtl15CwvPoint::retranslateForm()
{
    setWindowTitle(QString());
    m_nameGroup->setTitle(translated("Configuration name"));
    m_hysteresisGroup->setTitle(translated("Events detection hysteresis"));
    m_hysteresisUnit->setText(QStringLiteral("%"));
    m_nominalGroup->setTitle(translated("Mains nominal values"));
    m_nominalUnLabel->setText(translated("Voltage Un"));
    m_nominalUnUnit->setText(translated("V"));
    m_nominalFnLabel->setText(translated("Frequency fn"));
    m_nominalFnUnit->setText(translated("Hz"));
    m_triggeringGroup->setTitle(translated("Triggering and averaging"));
    m_averagingLabel->setText(translated("Averaging period:"));
    m_triggerLabel->setText(translated("Triggering:"));
    m_additionalGroup->setTitle(translated("Additional measurements"));
    m_currentN->setText(translated("N-conductor current"));
    m_currentMeasured->setText(translated("Measured"));
    m_currentCalculated->setText(translated("Calculated"));
    m_voltageNpe->setText(translated("N-PE voltage"));
    m_mainsGroup->setTitle(translated("Mains system"));
    m_clampsGroup->setTitle(translated("Probes type"));
    m_clampsMaxLabel->setText(translated("max = "));
    m_minimumCurrent->setTitle(translated("Current limit"));
    m_scheduleGroup->setTitle(translated("Scheduled logging"));
}

void Vtl15CwvPoint::retranslateTransducers()
{
    m_currentTransducer->setTitle(tr("Current transducers"));
    m_currentTransducer->setUnit(tr("A"));
    m_currentTransducer->retranslate();
    m_voltageTransducer->setTitle(tr("Voltage transducers"));
    m_voltageTransducer->setUnit(tr("V"));
    m_voltageTransducer->retranslate();
}

void Vtl15CwvPoint::createControllers()
{
    auto adapter = [](Vtl15CwgComboBox* box) {
        return std::make_unique<Vtl::ComboBoxWidgetAdapter>(box);
    };
    m_controllers.push_back(
        std::make_shared<Vtl::MainsSystemSettingsController>(adapter(m_mainsSystem)));
    m_controllers.push_back(
        std::make_shared<Vtl::AdvancedStartModeSettingsController>(adapter(m_trigger)));
    m_controllers.push_back(
        std::make_shared<Vtl::NominalUnSettingsController>(adapter(m_nominalUn)));
    m_controllers.push_back(
        std::make_shared<Vtl::ClampsTypeSettingsController>(adapter(m_clampsType)));
    m_controllers.push_back(
        std::make_shared<Vtl::AveragingTimeSettingsController>(adapter(m_averaging)));
    m_controllers.push_back(std::make_shared<Vtl::TimePeriodsSettingsController>(m_dateTime));
    m_controllers.push_back(
        std::make_shared<Vtl::NominalFnSettingsController>(adapter(m_nominalFn)));
    m_controllers.push_back(
        std::make_shared<Vtl::VoltageTransducerSettingsWidgetController>(m_voltageTransducer));
    m_controllers.push_back(
        std::make_shared<Vtl::CurrentTransducerSettingsWidgetController>(m_currentTransducer));
}

void Vtl15CwvPoint::retranslate()
{
    if (!m_nameGroup)
        return;
    retranslateForm();
    retranslateTransducers();
    repopulate();
    refresh();
}

void Vtl15CwvPoint::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvPoint::slotTranducerRadioToggled()
{
    refresh();
}

int Vtl15CwvPoint::currentLimitPrecision(double nominalCurrent, double reference) const
{
    if (nominalCurrent == 0.0 || reference == 0.0 || !(nominalCurrent > 0.0)
        || !(nominalCurrent < reference))
        return 0;
    return int(std::fabs(std::floor(std::log10(nominalCurrent)))
               - std::fabs(std::floor(std::log10(reference))));
}

quint8 Vtl15CwvPoint::selectedProbeType() const
{
    if (m_clampsType->currentIndex() < 0)
        return document().currentMeasurementPoint().general().clampsType();
    return CommonRepresentations::validClampCode(
        CommonRepresentations::validClamp(quint8(m_clampsType->currentData(Qt::UserRole).toInt())));
}

void Vtl15CwvPoint::populate()
{
    Vtl15Cps& settings = document();
    for (const auto& controller : m_controllers)
        controller->populate(settings);
}

void Vtl15CwvPoint::load()
{
    Vtl15Cps& settings = document();
    for (const auto& controller : m_controllers)
        controller->load(int(source()), settings);

    const Vtl15CpsMeasurementPoint& point = settings.currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    m_voltageNpe->setEnabled(general.isNpeVoltageAvailable());
    m_voltageNpe->setChecked(general.isNpeVoltageEnabled());
    m_currentN->setEnabled(general.isNCurrentAvailable());
    m_currentN->setChecked(general.isNCurrentEnabled());

    const bool calculation = general.isNCurrentCalculationAvailable() && isEditable();
    m_currentMeasured->setEnabled(calculation);
    m_currentCalculated->setEnabled(calculation);
    m_currentMeasured->setChecked(!general.isNCurrentCalculationEnabled());
    m_currentCalculated->setChecked(general.isNCurrentCalculationEnabled());

    m_hysteresis->setRange(point.range().hysteresisRange());
    m_hysteresis->setValue(point.additional().hysteresis());

    m_voltageTransducer->setEditable(isEditable(), general.voltageTransducer().isChecked());
    m_currentTransducer->setEditable(isEditable(), general.currentTransducer().isChecked());

    loadPictures();

    const double maximum = general.clampsNominalCurrent(general.clampsType());
    m_clampsMax->setText(m_formatter.formatValue(float(maximum))
                         + m_formatter.label(float(maximum)));
    m_pointName->setText(point.additional().pointName());
    m_scheduleGroup->setEnabled(point.additional().startMode() == kScheduledStart);

    loadMinimumCurrent();
    m_clampsIndex = quint8(qMax(0, m_clampsType->currentIndex()));
    loadToolTips(selectedProbeType());
}

void Vtl15CwvPoint::loadPictures()
{
    const Vtl15Cps& settings = document();
    const Vtl15CpsGeneral& general = settings.currentMeasurementPoint().general();
    if (const Vtl15CmgModelDescription* model = modelOf(general)) {
        const QPixmap mains(
            model->mainsPicture(general.mainsType(), general.nominalFrequencyCode()));
        if (!mains.isNull()) {
            const QSize size = m_mainsPicture->size();
            m_mainsPicture->setPixmap(
                size.isEmpty() ? mains
                               : mains.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }

    QString picture;
    switch (source()) {
    case SourceType_Local:
    case SourceType_Analyzer: {
        const int index = settings.currentMeasurementPointNumber().index();
        if (index >= 0 && index < int(std::size(kPointPictures)))
            picture = QString::fromLatin1(kPointPictures[index]);
        else
            qWarning() << "invalid point number";
        break;
    }
    case SourceType_Recording: picture = QString::fromLatin1(kRecordingPointPicture); break;
    default: qWarning() << "Invalid source"; break;
    }
    if (picture.isEmpty())
        return;
    const QPixmap pixmap(picture);
    if (!pixmap.isNull())
        m_pointPicture->setPixmap(pixmap);
}

void Vtl15CwvPoint::loadToolTips(quint8 probeType)
{
    if (probeType != kAutomaticProbes) {
        m_clampsGroup->setToolTip(QString());
        m_minimumCurrent->setToolTip(QString());
        return;
    }
    const Vtl15CpsGeneral& general = document().currentMeasurementPoint().general();
    const bool frequencyShown = m_nominalFn->currentIndex() >= 0;
    const quint8 frequency = frequencyShown ? quint8(m_nominalFn->currentData(Qt::UserRole).toInt())
                                            : general.nominalFrequencyCode();
    const QList<quint8> allowed =
        general.analyzer() ? general.analyzer()->clampsTypes(frequency) : QList<quint8>();
    const double percentage = m_minimumCurrent->value();
    QString maximums;
    QString limits;
    for (quint8 code : allowed) {
        const double nominal = general.clampsNominalCurrent(code);
        // Automatic detection has no current of its own to tell.
        if (!std::isfinite(nominal))
            continue;
        maximums += probeText(code) + tr(" max = ") + QString::number(nominal, 'g', 6)
            + QStringLiteral(" [A] \n");
        limits += probeText(code) + QLatin1Char(' ')
            + QString::number(percentage * nominal * 0.01, 'g', 6) + QStringLiteral("[A]\n");
    }
    maximums.chop(2);
    limits.chop(1);
    m_clampsGroup->setToolTip(maximums);
    m_minimumCurrent->setToolTip(limits);
}

void Vtl15CwvPoint::loadMinimumCurrent()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    const Vtl15CpsMinimumCurrent& minimum = general.minimumCurrent();
    const QSignalBlocker blocker(m_minimumCurrent);
    m_minimumCurrent->setEnabled(minimum.isAvailable());
    m_minimumCurrent->setChecked(minimum.isChecked());

    const DiscreteRange range = point.range().minimumCurrentRange();
    m_minimumCurrent->setRange(range.minimum(), range.maximum());
    m_minimumCurrent->setSingleStep(range.step());
    const double stored = minimum.value(selectedProbeType());
    m_minimumCurrent->setValue(std::isnan(stored) ? range.minimum() : stored);
    m_unsetMinimumCurrentShown = std::isnan(stored) ? m_minimumCurrent->value() : qQNaN();

    m_minimumCurrent->setUnitText(QStringLiteral("%"));
    const double nominal = general.clampsNominalCurrent(general.clampsType());
    const double current = m_minimumCurrent->value() / 100.0 * nominal;
    const Vtl15CegTextFormater formatter(QString(), tr("A"),
                                         currentLimitPrecision(nominal, m_referenceCurrent), 1);
    m_minimumCurrent->setInfoText(QStringLiteral("[%1%2]").arg(
        formatter.formatValue(float(current)), formatter.valueWithUnit(float(current))));
}

void Vtl15CwvPoint::store()
{
    Vtl15Cps& settings = document();
    Vtl15CpsMeasurementPoint& point = settings.currentMeasurementPoint();
    Vtl15CpsGeneral& general = point.general();
    general.setNpeVoltageEnabled(m_voltageNpe->isChecked());
    general.setNCurrentEnabled(m_currentN->isChecked());
    general.setNCurrentCalculationEnabled(m_currentCalculated->isChecked());

    // The voltage transducer's controller lets the transients threshold follow the ratio.
    for (const auto& controller : m_controllers)
        controller->store(settings);

    // The min/max periods may not be as long as the main averaging.
    const quint8 averaging = general.averagingTime(0);
    if (averaging != kHalfPeriodAveraging) {
        if (general.voltageAveragingTime() >= averaging)
            general.setVoltageAveragingTime(kHalfPeriodAveraging);
        if (general.currentAveragingTime() >= averaging)
            general.setCurrentAveragingTime(kHalfPeriodAveraging);
    }

    point.additional().setPointName(m_pointName->text());
    point.additional().setHysteresis(m_hysteresis->value());
    storeMinimumCurrent();
}

void Vtl15CwvPoint::storeMinimumCurrent()
{
    Vtl15CpsMinimumCurrent& minimum =
        document().currentMeasurementPoint().general().minimumCurrent();
    const int index = qMax(0, m_clampsType->currentIndex());
    if (index != m_clampsIndex) {
        // Other probes: their current limit applies from now on.
        m_clampsIndex = quint8(index);
        minimum.setChecked(true);
    } else {
        minimum.setChecked(m_minimumCurrent->isChecked());
        // A limit the document held none of stays so until the user enters one.
        if (m_minimumCurrent->value() == m_unsetMinimumCurrentShown)
            return;
    }
    if (m_clampsType->currentIndex() >= 0)
        minimum.setValue(selectedProbeType(), m_minimumCurrent->value());
}

void Vtl15CwvPoint::setMinimumCurrentEditable(bool editable)
{
    m_minimumCurrent->setInteractive(editable);
}

void Vtl15CwvPoint::updateEditable()
{
    const bool editable = isEditable();
    for (Vtl15CwgComboBox* box :
         {m_clampsType, m_nominalUn, m_nominalFn, m_mainsSystem, m_averaging, m_trigger})
        box->setInteractive(editable);
    const Vtl15CpsGeneral& general = document().currentMeasurementPoint().general();
    m_voltageTransducer->setInteractive(editable);
    m_voltageTransducer->setEditable(editable, general.voltageTransducer().isChecked());
    m_currentTransducer->setInteractive(editable);
    m_currentTransducer->setEditable(editable, general.currentTransducer().isChecked());
    m_hysteresis->setEditable(editable);
    m_currentN->setInteractive(editable);
    m_voltageNpe->setInteractive(editable);
    m_currentMeasured->setEnabled(editable);
    m_currentCalculated->setEnabled(editable);
    m_dateTime->setEditable(editable);
    m_pointName->setReadOnly(!editable);
    setMinimumCurrentEditable(editable);
}

} // namespace Vtl15
