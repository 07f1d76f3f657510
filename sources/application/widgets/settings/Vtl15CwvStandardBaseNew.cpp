/*
 * Presents the norm-based recording settings of the document's current measurement point and
 * writes the user's choices back. Changes to the norm and additional-averaging boxes converge on
 * signalDataChanged, which slotChanged answers by storing, refreshing and then checking the clamp
 * type; a click on the check box passes a confirmation before it joins that path. populate fills
 * the norm list in the order of the point's norms(), and load and store translate between names
 * and list positions through the same order. The additional averaging goes through m_controllers,
 * which are loaded and stored under the same norm test.
 */
#include "Vtl15CwvStandardBaseNew.h"

#include "ComboChoiceWidth.h"
#include "Vtl15IdgMessages.h"

#include "AveragingFormater.h"
#include "ComboBoxWidgetAdapter.h"
#include "ListSettingsControllers.h"
#include "NormTracker.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QLocale>
#include <QtGui/QIcon>

namespace Vtl15 {

namespace {

constexpr int kPassivePowerMethod = 1;
// A code for the averaging formatter and the document's averaging settings, not a count of
// minutes.
constexpr quint8 kTenMinutes = 13;
constexpr quint8 kTenSeconds = 7;
constexpr quint8 kMainsType = 3;
constexpr quint8 kRvcMeasure = 37;
constexpr quint8 kHalfPeriodAveraging = 1;
constexpr quint8 kVoltageMeasure = 1;
constexpr int kAllPhasesSource = 131;
// The least room of the norm names: "EN 50160 low voltage" whole.
constexpr int kNormNameLeastCharacters = 20;

bool hasMicroinstallations(const Vtl15CpsGeneral& general)
{
    return general.isNormMicroinstallations();
}

// Gates the controllers in both load and store, so that a box the norm does not use is neither
// filled from the document nor written to it.
bool hasNormAveraging(const Vtl15CpsGeneral& general)
{
    return general.isNormMicroinstallations() || general.isNormIeee519();
}

} // namespace

Vtl15CwvStandardBaseNew::Vtl15CwvStandardBaseNew(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    m_ui.setupUi(this);
    m_registrationEnabled = m_ui.RegistrationEnabled;
    m_normVersion = m_ui.normVersion_comboBox;
    // The norm names take the room the page has beside the picture, and do not widen the page
    // beyond its window: one longer than that room is given whole by the list and the tooltip.
    m_normVersion->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_normVersion->setMinimumContentsLength(kNormNameLeastCharacters);
    m_normVersion->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    showLongChoices(m_normVersion);
    m_averagingGroup = m_ui.averaging_groupBox;
    m_basicAveraging = m_ui.basicAveraging_comboBox;
    m_additionalAveraging = m_ui.additionalAveraging_comboBox;
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvStandardBaseNew::slotChanged));
    // clicked reports user clicks and not setChecked, so load can set the box without raising the
    // confirmation question.
    connect(m_registrationEnabled, &QCheckBox::clicked, this,
            &Vtl15CwvStandardBaseNew::slotNormCheckClicked);
    connect(m_normVersion, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    connect(m_additionalAveraging, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);

    m_controllers.push_back(std::make_unique<Vtl::AdditionalAveragingTimeSettingsController>(
        std::make_unique<Vtl::ComboBoxWidgetAdapter>(m_additionalAveraging)));
    // This box shows one fixed text and has no controller: nothing reads it back, and store writes
    // the averaging time from the constant.
    m_basicAveraging->addItem(Reports::AveragingFormater::toText(kTenMinutes));
}

// The header merely forward-declares the controller class, and unique_ptr needs the complete type
// to delete it, so the destructor has to be defined here.
Vtl15CwvStandardBaseNew::~Vtl15CwvStandardBaseNew() = default;

void Vtl15CwvStandardBaseNew::retranslate()
{
    if (!m_registrationEnabled || !m_normVersion || !m_averagingGroup)
        return;
    m_ui.retranslateUi(this);
    // The item was added in code, so the form's retranslateUi does not renew it; it is formatted
    // again for the new language.
    if (m_basicAveraging) {
        m_basicAveraging->clear();
        m_basicAveraging->addItem(Reports::AveragingFormater::toText(kTenMinutes));
    }
    repopulate();
    refresh();
}

void Vtl15CwvStandardBaseNew::populate()
{
    if (!m_normVersion)
        return;
    Vtl15Cps& settings = document();
    m_normVersion->clear();
    NormTracker* tracker = NormTracker::instance();
    const QLocale locale;
    // One item per norm, none skipped or sorted: item 2 must stay norms().at(2), because store
    // turns the list position straight back into a name.
    for (const QString& file : settings.currentMeasurementPoint().choice().norms())
        m_normVersion->addItem(QIcon(tracker->flagForFile(file)), tracker->normTitle(file, locale));
    for (const auto& controller : m_controllers)
        controller->populate(settings);
}

void Vtl15CwvStandardBaseNew::load()
{
    if (!m_registrationEnabled || !m_normVersion || !m_averagingGroup || !m_basicAveraging)
        return;
    Vtl15Cps& settings = document();
    const Vtl15CpsMeasurementPoint& point = settings.currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    const bool on = general.isEn50160();
    const bool micro = hasMicroinstallations(general);
    m_registrationEnabled->setChecked(on);
    m_normVersion->setEnabled(on);
    m_averagingGroup->setEnabled(on);
    m_averagingGroup->setVisible(micro);
    // Stays disabled even while the norm is on, since its single value is not a choice.
    m_basicAveraging->setEnabled(false);

    const QStringList norms = point.choice().norms();
    // indexOf gives -1 for a stored name the point does not offer; qMax turns that into 0, so the
    // first norm is selected instead of an empty box.
    m_normVersion->setCurrentIndex(qMax(0, norms.indexOf(general.normName())));

    // Norms that fix the averaging store the controllers' widgets: they must hold the
    // document's values, shown or not.
    if (hasNormAveraging(general)) {
        for (const auto& controller : m_controllers)
            controller->load(int(source()), settings);
    }
}

void Vtl15CwvStandardBaseNew::store()
{
    if (!m_registrationEnabled || !m_normVersion)
        return;
    Vtl15Cps& settings = document();
    Vtl15CpsMeasurementPoint& point = settings.currentMeasurementPoint();
    Vtl15CpsGeneral& general = point.general();
    const QStringList norms = point.choice().norms();
    const int index = m_normVersion->currentIndex();
    // An empty list leaves the stored norm alone rather than naming none.
    const QString norm = index >= 0 && index < norms.size() ? norms.at(index) : general.normName();
    const bool on = m_registrationEnabled->isChecked();
    // Must be worked out before the setters below overwrite the old state. Off to on counts as a
    // change, and so does another norm while on; the same norm while on, or switching off, does
    // not.
    const bool changed = on && (!general.isEn50160() || norm != general.normName());

    // Both setters come before the isNorm questions further down, which have to be answered for
    // the new choice and not for the previous one.
    general.setEn50160(on);
    general.setNormName(norm);
    // The norm decides the RVC events whatever the point can log at the moment: reading the
    // flag still asks whether the model logs them.
    point.event().setEventCheckedStored(kRvcMeasure,
                                        on
                                            && (general.isNormFrequencyNoSync()
                                                || general.isNormVoltagePercentile()
                                                || hasMicroinstallations(general)));

    if (changed) {
        // These presets are written once per real change. Writing them at each store would undo
        // settings made after the norm was chosen.
        general.setPassivePowerMethod(kPassivePowerMethod);
        if (hasNormAveraging(general)) {
            general.setAveragingTime(kTenMinutes);
            general.setMainsType(kMainsType);
            if (hasMicroinstallations(general))
                general.setAdditionalAveragingTime(kTenSeconds);
            // The refilled lists show the document's values again, so that the store below
            // keeps an additional averaging the norm leaves alone.
            for (const auto& controller : m_controllers) {
                controller->populate(settings);
                controller->load(int(source()), settings);
            }
        }
    }
    // Runs for an unchanged norm too: this is how an edit of the additional averaging alone
    // reaches the document.
    if (hasNormAveraging(general)) {
        for (const auto& controller : m_controllers)
            controller->store(settings);
    }
}

void Vtl15CwvStandardBaseNew::updateEditable()
{
    const bool editable = isEditable();
    if (m_registrationEnabled)
        m_registrationEnabled->setInteractive(editable);
    if (m_normVersion)
        m_normVersion->setInteractive(editable);
    if (m_additionalAveraging)
        m_additionalAveraging->setInteractive(editable);
    if (m_basicAveraging)
        m_basicAveraging->setInteractive(false);
}

void Vtl15CwvStandardBaseNew::normChanged() { }

bool Vtl15CwvStandardBaseNew::confirmNormSettings()
{
    // Asked through the program's message catalogue, by its number.
    return Vtl15IdgMessages::exec(Message_StandardChangesPointConfiguration) == 1;
}

// The clamp check follows the store because it reads the averaging time, which the store may just
// have rewritten for a new norm.
void Vtl15CwvStandardBaseNew::slotChanged()
{
    storeAndRefresh();
    checkClamps();
}

void Vtl15CwvStandardBaseNew::checkClamps()
{
    if (!isEditable())
        return;
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsGeneral& general = point.general();
    const QList<quint8> allowed = point.choice().clampsTypes();
    const quint8 current = general.clampsTypeStored();
    quint8 type = current;
    // A stored type the point still allows is kept, and an empty list changes nothing. With 2 and
    // 5 allowed, a stored 5 stays, while a stored 3 becomes 2.
    if (!allowed.isEmpty() && !allowed.contains(current))
        type = allowed.first();
    // Applies when the type is really replaced by a non-zero one and the averaging is by half
    // period: the voltage measure is then switched on for the source constant above.
    if (type != current && type != 0 && general.averagingTime(0) == kHalfPeriodAveraging)
        point.aggregate().setChecked(MeasureType(kVoltageMeasure), kAllPhasesSource, true);
    general.setClampsType(type);
}

// The box has already toggled when this runs. A refusal therefore calls refresh to show the
// document's unchanged state again; switching off asks nothing.
void Vtl15CwvStandardBaseNew::slotNormCheckClicked(bool bState)
{
    if (bState && !confirmNormSettings()) {
        refresh();
        return;
    }
    // The page's own slot runs within this emit, so the document already holds the new norm when
    // normChanged is called.
    emit signalDataChanged();
    normChanged();
}

} // namespace Vtl15
