/*
 * Lets the user start from a scenario file or from a norm, and turns that choice into document
 * settings. initializePage fills both lists for the model in the analyzer field, keeping file
 * names as item data behind the visible titles. validatePage branches on the checked radio button;
 * both branches read a settings file first and then lay the model, names and frequency over it,
 * and the norm branch adds its own settings last. The averaging controller exists only once the
 * micro-installation norm has been picked, and links its list to the document.
 */
#include "ConfigurationWizardPresetPage.h"

#include "ComboBoxWidgetAdapter.h"
#include "ComboChoiceWidth.h"
#include "ConfigurationWizardAnalyzerPage.h"
#include "ListSettingsControllers.h"
#include "NormTracker.h"
#include "PresetScenarioTable.h"
#include "StandardPresets.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"
#include "WizardModels.h"
#include "WizardSettingsFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtGui/QIcon>

namespace Vtl {
namespace wizards {

namespace {

// The additional averaging the micro-installation norm starts with: the list's third entry.
constexpr int kMicroinstallationsAveragingIndex = 2;
// Codes as the general settings store them, not values in hertz or minutes.
constexpr quint8 kFiftyHertz = 0;
constexpr quint8 kSixtyHertz = 1;
constexpr quint8 kTenMinutesAveraging = 13;

} // namespace

ConfigurationWizardPresetPage::ConfigurationWizardPresetPage(QWidget* parent,
                                                             Vtl15::Vtl15Cps& document)
    : ConfigurationWizardImagePage(parent)
    , m_document(document)
{
    m_ui.setupUi(this);
    useForm(m_ui.image, m_ui.description, m_ui.verticalLayout_2);
    // The wizard grows to the longest norm name; on a screen too narrow for it the list and the
    // tooltip give it whole.
    Vtl15::fitToWidestChoice(m_ui.standardComboBox);
    Vtl15::showLongChoices(m_ui.standardComboBox);

    connect(m_ui.scenarioRadioButton, &QRadioButton::clicked, this,
            &ConfigurationWizardPresetPage::scenarioClicked);
    connect(m_ui.standardRadioButton, &QRadioButton::clicked, this,
            &ConfigurationWizardPresetPage::standardClicked);
    // Filling the list changes its index too, so the averaging controls are also updated while
    // initializePage runs, not just on a user's choice.
    connect(m_ui.standardComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConfigurationWizardPresetPage::updateAdditionalAveragingWidget);
}

// Defined here because the header only forward-declares the controller, and the unique_ptr needs
// the complete type to delete it.
ConfigurationWizardPresetPage::~ConfigurationWizardPresetPage()
{
    // The controller's adapter fills the list; the list must not report into a gone controller.
    disconnect(m_ui.standardComboBox, nullptr, this, nullptr);
}

QString ConfigurationWizardPresetPage::modelName() const
{
    // Reads the analyzer list's current text through the wizard field, so a model changed on going
    // back is seen at the next call.
    return field(QString::fromLatin1(ConfigurationWizardAnalyzerPage::kAnalyzerField)).toString();
}

void ConfigurationWizardPresetPage::initializePage()
{
    const PresetScenarioTable table = PresetScenarioTable::build();
    const int unitedStates = PresetScenarioTable::regionalFlag();
    m_ui.scenarioComboBox->clear();
    m_ui.standardComboBox->clear();

    const QString model = modelName();
    QList<PresetScenario> scenarios = table.defaultScenarios();
    // Scenarios for this model and region replace the default ones; the two lists are not merged.
    if (table.hasScenarios(model, unitedStates))
        scenarios = table.scenarios(model, unitedStates);
    for (const PresetScenario& scenario : scenarios)
        m_ui.scenarioComboBox->addItem(scenario.name, scenario.resourcePath);

    const Vtl15::Vtl15ImgModuleDescription* description = wizardModelDescription(model);
    const Vtl15::Vtl15ImgAnalyzerFeatures* features =
        description ? description->analyzerSpecs() : nullptr;
    // A model without known features offers no norms; the scenarios are already listed by now.
    if (!features)
        return;
    Vtl15::NormTracker* tracker = Vtl15::NormTracker::instance();
    const QLocale locale;
    for (const QString& file : Vtl15::NormTracker::normFiles(features->normFamilies())) {
        const QString flag = tracker->flagForFile(file);
        // The title depends on the locale, so the file name goes along as item data; applyStandard
        // stores that as the norm's name.
        m_ui.standardComboBox->addItem(flag.isEmpty() ? QIcon() : QIcon(flag),
                                       tracker->normTitle(file, locale), file);
    }
}

void ConfigurationWizardPresetPage::scenarioClicked(bool checked)
{
    // The two choices exclude each other: the lists of one are enabled exactly when those of the
    // other are disabled.
    m_ui.scenarioComboBox->setEnabled(checked);
    m_ui.standardComboBox->setEnabled(!checked);
    m_ui.additionalAveragingComboBox->setEnabled(!checked);
}

void ConfigurationWizardPresetPage::standardClicked(bool checked)
{
    m_ui.standardComboBox->setEnabled(checked);
    m_ui.additionalAveragingComboBox->setEnabled(checked);
    m_ui.scenarioComboBox->setEnabled(!checked);
}

void ConfigurationWizardPresetPage::updateAdditionalAveragingWidget(int index)
{
    const int microinstallations =
        Vtl15::NormTracker::normFiles(Vtl15::NormTracker::defaultNormFamilies())
            .indexOf(QString::fromLatin1(kMicroinstallationsNorm));
    // Both an empty selection and a norm file that is not found give -1; without the first test
    // the two would compare equal.
    if (index >= 0 && index == microinstallations && supportsMicroinstallations(modelName())) {
        m_ui.additionalAveragingLabel->show();
        m_ui.additionalAveragingComboBox->show();
        // The old controller goes before the new one is built, so that two never hold the same
        // list; a plain assignment would build the new one first.
        m_additionalAveragingController.reset();
        m_additionalAveragingController =
            std::make_unique<AdditionalAveragingTimeSettingsController>(
                std::make_unique<ComboBoxWidgetAdapter>(m_ui.additionalAveragingComboBox));
        m_additionalAveragingController->populate(m_document);
        // Set after populate, because the index needs the entries to be there.
        m_ui.additionalAveragingComboBox->setCurrentIndex(kMicroinstallationsAveragingIndex);
        return;
    }
    m_ui.additionalAveragingLabel->hide();
    m_ui.additionalAveragingComboBox->hide();
}

QString ConfigurationWizardPresetPage::summary() const
{
    if (m_ui.scenarioRadioButton->isChecked())
        return tr("Scenario %1").arg(m_ui.scenarioComboBox->currentText());
    if (m_ui.standardRadioButton->isChecked())
        return tr("Standard %1").arg(m_ui.standardComboBox->currentText());
    return QStringLiteral("");
}

bool ConfigurationWizardPresetPage::validatePage()
{
    if (m_ui.scenarioRadioButton->isChecked())
        return applyScenario();
    if (m_ui.standardRadioButton->isChecked())
        return applyStandard();
    // With neither button checked there is nothing to apply, and the wizard stays on this page.
    return false;
}

namespace {

// Reads the settings file into the document; false, with a warning, when it cannot be read.
bool readInto(Vtl15::Vtl15Cps& document, const QString& path)
{
    const Vtl15::Status status = readWizardSettings(document, path);
    if (status != Vtl15::Status_Ok) {
        qWarning().noquote() << "unable to read settings file:" << path
                             << Vtl15::statusToString(status);
        return false;
    }
    return true;
}

} // namespace

void ConfigurationWizardPresetPage::applyModelAndNames(const QString& name)
{
    // Both callers have read their file by now, so the model chosen in the wizard has the last
    // word over whatever the file brought.
    setWizardModel(m_document, modelName());
    m_document.currentMeasurementPoint().additional().setPointName(name);
    // The macro only marks the texts for translation; translate looks them up below under the same
    // context, "QObject", which must match.
    const char* const kPointNames[] = {QT_TRANSLATE_NOOP("QObject", "Voltages and currents"),
                                       QT_TRANSLATE_NOOP("QObject", "Powers"),
                                       QT_TRANSLATE_NOOP("QObject", "Powers and harmonics")};
    // i + 1 skips number 0: i = 0 names number 1 "Voltages and currents", and i = 2 names number 3
    // "Powers and harmonics".
    for (int i = 0; i < 3; ++i) {
        m_document.measurementPoint(Vtl15::Vtl15CmgMeasurementPointNumber(i + 1))
            .additional()
            .setPointName(QCoreApplication::translate("QObject", kPointNames[i]));
    }
    // Regional flag 1 selects 60 Hz, any other value 50 Hz; only the current point is set.
    m_document.currentMeasurementPoint().general().setNominalFrequency(
        PresetScenarioTable::regionalFlag() == 1 ? kSixtyHertz : kFiftyHertz);
}

bool ConfigurationWizardPresetPage::applyScenario()
{
    // On failure the names and the model are left alone, and false keeps the wizard on this page.
    if (!readInto(m_document, m_ui.scenarioComboBox->currentData().toString()))
        return false;
    applyModelAndNames(m_ui.scenarioComboBox->currentText());
    return true;
}

bool ConfigurationWizardPresetPage::applyStandard()
{
    const QString model = modelName();
    if (!readInto(m_document, standardPresetFiles().value(model)))
        return false;
    applyModelAndNames(m_ui.standardComboBox->currentText());
    Vtl15::Vtl15CpsMeasurementPoint& point = m_document.currentMeasurementPoint();
    Vtl15::Vtl15CpsGeneral& general = point.general();
    // A model without an entry in the table gets clamps type 0.
    general.setClampsType(quint8(standardPresetClampsTypes().value(model, 0)));
    general.setEn50160(true);
    general.setNormName(m_ui.standardComboBox->currentData().toString());
    // Asked only after the flag and the name are set, so that the answers concern the chosen norm
    // and not the one from the file.
    const bool micro = general.isNormMicroinstallations();
    // Set in both directions: a norm outside these three switches the event off even if the file
    // had it on.
    point.event().setEventChecked(kRapidVoltageChangeMeasure,
                                  general.isNormFrequencyNoSync()
                                      || general.isNormVoltagePercentile() || micro);
    // The controller is null when the averaging list was never offered; the file's value then
    // stays.
    if (micro && m_additionalAveragingController)
        m_additionalAveragingController->store(m_document);
    // Overrides the averaging time read from the file; for other norms that time is kept.
    if (micro || general.isNormIeee519())
        general.setAveragingTime(kTenMinutesAveraging);
    return true;
}

} // namespace wizards
} // namespace Vtl
