/*
 * Moves the settings of the current measurement point between the document and the controls of a
 * form. A load runs the controllers first and then fills the remaining controls, because the
 * current limit and the tooltips read the combo boxes that the controllers have just set. Control
 * changes end in the inherited slotChanged(), most of them by way of signalDataChanged, and
 * store() writes the whole page back, not just the control that changed. Between a load and the
 * next store the page remembers the probe index and an unset current limit, so that store() can
 * tell a user's choice from a value merely shown.
 */
#include "Vtl15CwvPoint.h"

#include "ComboBoxWidgetAdapter.h"
#include "ComboChoiceWidth.h"
#include "CommonRepresentationsClamps.h"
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

#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtGui/QPixmap>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <iterator>

namespace Vtl15 {

namespace {

// These codes are compared with the document's numbers: start mode 3 enables the schedule box,
// probe code 16 brings the tooltips that list each probe, and averaging code 1 is what the min/max
// periods fall back to.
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

// Gives null when the document names no analyzer model, so callers must test the result before
// asking for a picture.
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
    // The form has to exist before anything else here, since the connections and the controllers
    // take the widget pointers that setupUi() fills in.
    m_ui.setupUi(this);
    // The probes' names and the automatic choice's note are long in some languages.
    fitToWidestChoice(m_ui.ClampsType);

    // Controls that only emit signalDataChanged reach the slot through this one connection;
    // without it their edits would not be stored.
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15IwvSettings::slotChanged));
    // editingFinished comes on Enter or when the field loses the focus, so a name is stored once
    // and not at each keystroke.
    connect(m_ui.PointName, &QLineEdit::editingFinished, this,
            &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgComboBox* box : {m_ui.ClampsType, m_ui.MainsNominalUn, m_ui.MainsNominalFn,
                                  m_ui.MainsSystem, m_ui.AveragingTime, m_ui.Trigger})
        connect(box, &Vtl15CwgComboBox::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    connect(m_ui.dateTime, &Vtl15CwgDateTimeInterval::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    for (Vtl::TransducerWidget* transducer :
         {m_ui.groupVotageTransducer, m_ui.groupCurrentTransducer}) {
        // QGroupBox emits clicked for user actions only, so a setChecked() from code does not
        // arrive here.
        connect(transducer, &QGroupBox::clicked, this,
                QOverload<bool>::of(&Vtl15IwvSettings::slotChanged));
        // Through the page's signal, so that a reload with the page's signals blocked can never
        // start a store of half-loaded controls.
        connect(transducer, &Vtl::TransducerWidget::valueChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    }
    // Unlike clicked, stateChanged is also emitted when code changes the box, as load() does.
    for (Vtl15CwgCheckBox* box : {m_ui.checkBox_currentN, m_ui.checkBox_voltageNPE})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15IwvSettings::slotChanged));
    connect(m_ui.MeasurmentHisteresis, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            QOverload<double>::of(&Vtl15IwvSettings::slotChanged));
    for (QRadioButton* button :
         {m_ui.radioButton_current_measured, m_ui.radioButton_current_calculated})
        connect(button, &QRadioButton::toggled, this,
                QOverload<bool>::of(&Vtl15IwvSettings::slotChanged));
    connect(m_ui.groupBox_MinimumCurrent, &Vtl15CwgMinimumCurrent::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);

    createControllers();
    retranslateTransducers();
}

Vtl15CwvPoint::~Vtl15CwvPoint() = default;

void Vtl15CwvPoint::retranslateTransducers()
{
    m_ui.groupCurrentTransducer->setTitle(tr("Current transducers"));
    m_ui.groupCurrentTransducer->setUnit(tr("A"));
    m_ui.groupCurrentTransducer->retranslate();
    m_ui.groupVotageTransducer->setTitle(tr("Voltage transducers"));
    m_ui.groupVotageTransducer->setUnit(tr("V"));
    m_ui.groupVotageTransducer->retranslate();
}

// The order of insertion is the order in which populate(), load() and store() run the controllers,
// so moving an entry changes all three. Each adapter is handed over to its controller, while the
// combo box behind it stays with the form.
void Vtl15CwvPoint::createControllers()
{
    auto adapter = [](Vtl15CwgComboBox* box) {
        return std::make_unique<Vtl::ComboBoxWidgetAdapter>(box);
    };
    m_controllers.push_back(
        std::make_shared<Vtl::MainsSystemSettingsController>(adapter(m_ui.MainsSystem)));
    m_controllers.push_back(
        std::make_shared<Vtl::AdvancedStartModeSettingsController>(adapter(m_ui.Trigger)));
    m_controllers.push_back(
        std::make_shared<Vtl::NominalUnSettingsController>(adapter(m_ui.MainsNominalUn)));
    m_controllers.push_back(
        std::make_shared<Vtl::ClampsTypeSettingsController>(adapter(m_ui.ClampsType)));
    m_controllers.push_back(
        std::make_shared<Vtl::AveragingTimeSettingsController>(adapter(m_ui.AveragingTime)));
    m_controllers.push_back(std::make_shared<Vtl::TimePeriodsSettingsController>(m_ui.dateTime));
    m_controllers.push_back(
        std::make_shared<Vtl::NominalFnSettingsController>(adapter(m_ui.MainsNominalFn)));
    m_controllers.push_back(std::make_shared<Vtl::VoltageTransducerSettingsWidgetController>(
        m_ui.groupVotageTransducer));
    m_controllers.push_back(std::make_shared<Vtl::CurrentTransducerSettingsWidgetController>(
        m_ui.groupCurrentTransducer));
}

// The Designer texts come first, then the transducer titles and units, which are set in code.
// After that the lists are filled again and the values reloaded, so that the choices follow the
// new language too.
void Vtl15CwvPoint::retranslate()
{
    // The form's pointers start as null, so a call that comes before setupUi() ends here.
    if (!m_ui.groupBox)
        return;
    m_ui.retranslateUi(this);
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

// For a nominal current of 100 and a reference of 10000 the result is 4 - 2 = 2, enough for 100 /
// 10000 = 0.01. For 3000 it is 4 - 3 = 1, enough for 0.3.
int Vtl15CwvPoint::currentLimitPrecision(double nominalCurrent, double reference) const
{
    // The comparisons are negated so that a NaN, for which every comparison is false, also ends in
    // 0 instead of reaching the logarithm. An infinite nominal current fails the second one.
    if (nominalCurrent == 0.0 || reference == 0.0 || !(nominalCurrent > 0.0)
        || !(nominalCurrent < reference))
        return 0;
    return int(std::floor(std::log10(reference)) - std::floor(std::log10(nominalCurrent)));
}

// Prefers what the list shows over what the document holds, so during a store it already gives the
// type the user has just picked. The item's code passes through the clamp validation before it is
// returned.
quint8 Vtl15CwvPoint::selectedProbeType() const
{
    if (m_ui.ClampsType->currentIndex() < 0)
        return document().currentMeasurementPoint().general().clampsType();
    return CommonRepresentations::validClampCode(CommonRepresentations::validClamp(
        quint8(m_ui.ClampsType->currentData(Qt::UserRole).toInt())));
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
    // This must come first: selectedProbeType() and loadToolTips() below read ClampsType and
    // MainsNominalFn, which would otherwise still show the previous document's choice.
    for (const auto& controller : m_controllers)
        controller->load(int(source()), settings);

    const Vtl15CpsMeasurementPoint& point = settings.currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    m_ui.checkBox_voltageNPE->setEnabled(general.isNpeVoltageAvailable());
    m_ui.checkBox_voltageNPE->setChecked(general.isNpeVoltageEnabled());
    m_ui.checkBox_currentN->setEnabled(general.isNCurrentAvailable());
    m_ui.checkBox_currentN->setChecked(general.isNCurrentEnabled());

    // Choosing between measured and calculated N current needs both a point that offers the
    // calculation and an editable page. The two buttons are set to opposite states from the same
    // flag.
    const bool calculation = general.isNCurrentCalculationAvailable() && isEditable();
    m_ui.radioButton_current_measured->setEnabled(calculation);
    m_ui.radioButton_current_calculated->setEnabled(calculation);
    m_ui.radioButton_current_measured->setChecked(!general.isNCurrentCalculationEnabled());
    m_ui.radioButton_current_calculated->setChecked(general.isNCurrentCalculationEnabled());

    // The range goes in before the value, because a spin box clamps a new value to the range in
    // force at that moment.
    m_ui.MeasurmentHisteresis->setRange(point.range().hysteresisRange());
    m_ui.MeasurmentHisteresis->setValue(point.additional().hysteresis());

    m_ui.groupVotageTransducer->setEditable(isEditable(), general.voltageTransducer().isChecked());
    m_ui.groupCurrentTransducer->setEditable(isEditable(), general.currentTransducer().isChecked());

    loadPictures();

    // The maximum belongs to the probe type stored in the document, not to one read back from the
    // list.
    const double maximum = general.clampsNominalCurrent(general.clampsType());
    m_ui.labelClampsMax->setText(m_formatter.formatValue(float(maximum))
                                 + m_formatter.label(float(maximum)));
    m_ui.PointName->setText(point.additional().pointName());
    m_ui.ScheduleLoggingBox->setEnabled(point.additional().startMode() == kScheduledStart);

    loadMinimumCurrent();
    // storeMinimumCurrent() compares with this index to notice a change of probes, so it is taken
    // only after the controllers have set the list. A list without a current item counts as 0 in
    // both places and therefore does not look like a change.
    m_clampsIndex = quint8(qMax(0, m_ui.ClampsType->currentIndex()));
    // The tooltips come after loadMinimumCurrent(), since they work out the limits from the
    // percentage that the group shows.
    loadToolTips(selectedProbeType());
}

// A picture that cannot be found or loaded leaves the one already shown in its label.
void Vtl15CwvPoint::loadPictures()
{
    const Vtl15Cps& settings = document();
    const Vtl15CpsGeneral& general = settings.currentMeasurementPoint().general();
    if (const Vtl15CmgModelDescription* model = modelOf(general)) {
        const QPixmap mains(
            model->mainsPicture(general.mainsType(), general.nominalFrequencyCode()));
        if (!mains.isNull()) {
            // A label that has no size yet gets the picture unscaled, because scaling to an empty
            // size would give a null pixmap.
            const QSize size = m_ui.MainsPicture->size();
            m_ui.MainsPicture->setPixmap(
                size.isEmpty() ? mains
                               : mains.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }

    QString picture;
    switch (source()) {
    case SourceType_Local:
    case SourceType_Analyzer: {
        // Indexes 0 to 3 select the four point pictures; with index 4 or -1 the path stays empty,
        // a warning is logged and the function returns below.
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
        m_ui.PointPicture->setPixmap(pixmap);
}

// Only automatic probes need the lists, as any of the allowed types may then apply; a fixed type
// clears both tooltips so that no text from an earlier choice remains.
void Vtl15CwvPoint::loadToolTips(quint8 probeType)
{
    if (probeType != kAutomaticProbes) {
        m_ui.clampsGroupBox->setToolTip(QString());
        m_ui.groupBox_MinimumCurrent->setToolTip(QString());
        return;
    }
    const Vtl15CpsGeneral& general = document().currentMeasurementPoint().general();
    // The frequency shown in the list wins over the stored one, and it decides which probe types
    // the analyzer allows.
    const bool frequencyShown = m_ui.MainsNominalFn->currentIndex() >= 0;
    const quint8 frequency = frequencyShown
        ? quint8(m_ui.MainsNominalFn->currentData(Qt::UserRole).toInt())
        : general.nominalFrequencyCode();
    // Without an analyzer the list is empty and both tooltips end up empty as well.
    const QList<quint8> allowed =
        general.analyzer() ? general.analyzer()->clampsTypes(frequency) : QList<quint8>();
    const double percentage = m_ui.groupBox_MinimumCurrent->value();
    const QLocale numbers;
    QString maximums;
    QString limits;
    for (quint8 code : allowed) {
        const double nominal = general.clampsNominalCurrent(code);
        // Automatic detection has no current of its own to tell.
        if (!std::isfinite(nominal))
            continue;
        maximums += probeText(code) + tr(" max = ") + numbers.toString(nominal, 'g', 6)
            + QStringLiteral(" [A] \n");
        // The limit is a percentage of each probe's own nominal current: 5 % of 1000 A gives 5 *
        // 1000 * 0.01 = 50 A.
        limits += probeText(code) + QLatin1Char(' ')
            + numbers.toString(percentage * nominal * 0.01, 'g', 6) + QStringLiteral("[A]\n");
    }
    // Takes off the last line's ending, which is a space and a newline here but only a newline in
    // the limits. On an empty string chop() changes nothing.
    maximums.chop(2);
    limits.chop(1);
    m_ui.clampsGroupBox->setToolTip(maximums);
    m_ui.groupBox_MinimumCurrent->setToolTip(limits);
}

void Vtl15CwvPoint::loadMinimumCurrent()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    const Vtl15CpsMinimumCurrent& minimum = general.minimumCurrent();
    // Filling the group must not look like user input: its signalChanged would start a store while
    // the values are only half loaded.
    const QSignalBlocker blocker(m_ui.groupBox_MinimumCurrent);
    m_ui.groupBox_MinimumCurrent->setEnabled(minimum.isAvailable());
    m_ui.groupBox_MinimumCurrent->setChecked(minimum.isChecked());

    const DiscreteRange range = point.range().minimumCurrentRange();
    m_ui.groupBox_MinimumCurrent->setRange(range.minimum(), range.maximum());
    m_ui.groupBox_MinimumCurrent->setSingleStep(range.step());
    // NaN means that the document holds no limit for this probe type; the group then shows the
    // lowest allowed value in its place.
    const double stored = minimum.value(selectedProbeType());
    m_ui.groupBox_MinimumCurrent->setValue(std::isnan(stored) ? range.minimum() : stored);
    // The value is read back from the widget and not taken from the range, as
    // storeMinimumCurrent() tests for exact equality and the widget may have rounded it. With a
    // stored limit the marker is NaN, which equals nothing, so each value shown is written back.
    m_unsetMinimumCurrentShown =
        std::isnan(stored) ? m_ui.groupBox_MinimumCurrent->value() : qQNaN();

    m_ui.groupBox_MinimumCurrent->setUnitText(QStringLiteral("%"));
    // The text in brackets turns the percentage into amperes: 5 % of a nominal 1000 A is 50 A,
    // shown with 4 - 3 = 1 decimal.
    const double nominal = general.clampsNominalCurrent(general.clampsType());
    const double current = m_ui.groupBox_MinimumCurrent->value() / 100.0 * nominal;
    const Vtl15CegTextFormater formatter(QString(), tr("A"),
                                         currentLimitPrecision(nominal, m_referenceCurrent), 1);
    m_ui.groupBox_MinimumCurrent->setInfoText(QStringLiteral("[%1%2]").arg(
        formatter.formatValue(float(current)), formatter.valueWithUnit(float(current))));
}

void Vtl15CwvPoint::store()
{
    Vtl15Cps& settings = document();
    Vtl15CpsMeasurementPoint& point = settings.currentMeasurementPoint();
    Vtl15CpsGeneral& general = point.general();
    general.setNpeVoltageEnabled(m_ui.checkBox_voltageNPE->isChecked());
    general.setNCurrentEnabled(m_ui.checkBox_currentN->isChecked());
    general.setNCurrentCalculationEnabled(m_ui.radioButton_current_calculated->isChecked());

    // The voltage transducer's controller lets the transients threshold follow the ratio.
    for (const auto& controller : m_controllers)
        controller->store(settings);

    // The min/max periods may not be as long as the main averaging.
    const quint8 averaging = general.averagingTime(0);
    // Read from the document after the controllers have stored, so that a newly chosen averaging
    // counts. The codes are compared as numbers: with a main code of 4, a min/max code of 4 or
    // more becomes 1, while 2 stays.
    if (averaging != kHalfPeriodAveraging) {
        if (general.voltageAveragingTime() >= averaging)
            general.setVoltageAveragingTime(kHalfPeriodAveraging);
        if (general.currentAveragingTime() >= averaging)
            general.setCurrentAveragingTime(kHalfPeriodAveraging);
    }

    point.additional().setPointName(m_ui.PointName->text());
    point.additional().setHysteresis(m_ui.MeasurmentHisteresis->value());
    storeMinimumCurrent();
}

void Vtl15CwvPoint::storeMinimumCurrent()
{
    Vtl15CpsMinimumCurrent& minimum =
        document().currentMeasurementPoint().general().minimumCurrent();
    // Maps a missing current item to 0, exactly as load() does when it remembers the index.
    const int index = qMax(0, m_ui.ClampsType->currentIndex());
    if (index != m_clampsIndex) {
        // Other probes: their current limit applies from now on.
        m_clampsIndex = quint8(index);
        // The group's own check mark is ignored in this case, since it still belongs to the
        // previous probes.
        minimum.setChecked(true);
    } else {
        minimum.setChecked(m_ui.groupBox_MinimumCurrent->isChecked());
        // A limit the document held none of stays so until the user enters one.
        if (m_ui.groupBox_MinimumCurrent->value() == m_unsetMinimumCurrentShown)
            return;
    }
    // With no current item no probe type has been chosen on the page, so no limit is written.
    if (m_ui.ClampsType->currentIndex() >= 0)
        minimum.setValue(selectedProbeType(), m_ui.groupBox_MinimumCurrent->value());
}

// updateEditable() goes through this virtual function, so an override alone decides whether the
// group reacts to the user.
void Vtl15CwvPoint::setMinimumCurrentEditable(bool editable)
{
    m_ui.groupBox_MinimumCurrent->setInteractive(editable);
}

void Vtl15CwvPoint::updateEditable()
{
    const bool editable = isEditable();
    for (Vtl15CwgComboBox* box : {m_ui.ClampsType, m_ui.MainsNominalUn, m_ui.MainsNominalFn,
                                  m_ui.MainsSystem, m_ui.AveragingTime, m_ui.Trigger})
        box->setInteractive(editable);
    // A transducer group also needs to know whether the document has it switched on, so the state
    // is read again here and passed along with the page's own.
    const Vtl15CpsGeneral& general = document().currentMeasurementPoint().general();
    m_ui.groupVotageTransducer->setInteractive(editable);
    m_ui.groupVotageTransducer->setEditable(editable, general.voltageTransducer().isChecked());
    m_ui.groupCurrentTransducer->setInteractive(editable);
    m_ui.groupCurrentTransducer->setEditable(editable, general.currentTransducer().isChecked());
    m_ui.MeasurmentHisteresis->setEditable(editable);
    m_ui.checkBox_currentN->setInteractive(editable);
    m_ui.checkBox_voltageNPE->setInteractive(editable);
    m_ui.radioButton_current_measured->setEnabled(editable);
    m_ui.radioButton_current_calculated->setEnabled(editable);
    m_ui.dateTime->setEditable(editable);
    // Read-only instead of disabled, so the name can still be selected and copied.
    m_ui.PointName->setReadOnly(!editable);
    setMinimumCurrentEditable(editable);
}

} // namespace Vtl15
