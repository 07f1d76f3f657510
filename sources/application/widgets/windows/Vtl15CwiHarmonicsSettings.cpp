/*
 * Fills the tabbed recording-settings window with three harmonics pages and passes them, in tab
 * order, to the base window's helpers for source type, refresh and store. Each refresh ends by
 * deciding again whether the second and third tabs are enabled. buildForm sets the page pointers,
 * so it has to run before the overrides that use them.
 */
#include "Vtl15CwiHarmonicsSettings.h"

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwvHarmonicsAdditional.h"
#include "Vtl15CwvHarmonicsCurrent.h"
#include "Vtl15CwvHarmonicsVoltage.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

const Vtl15IwiRecordingSettingsWindow::TabRow kTabs[] = {
    {"tab_1", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiHarmonicsSettings", "Voltage"),
     "tab_icon_harmonics_voltage.png"},
    {"tab_2", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiHarmonicsSettings", "Current"),
     "tab_icon_harmonics_currency.png"},
    {"tab_3", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiHarmonicsSettings", "Additional"),
     "tab_icon_harmonics_settings_additional.png"},
};
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));
// Tab indexes count from zero and follow the row order of kTabs: row "tab_2" is index 1.
// Reordering the rows means changing these constants too.
constexpr int kCurrentTab = 1;
constexpr int kAdditionalTab = 2;
// The analyzer type of the R18 models, which record no additional harmonics parameters.
constexpr int kR18AnalyzerType = 0;

} // namespace

Vtl15CwiHarmonicsSettings::Vtl15CwiHarmonicsSettings(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
}

void Vtl15CwiHarmonicsSettings::buildForm()
{
    buildTabs("Vtl15CwiHarmonicsSettings", kTabs, kTabCount);
    m_voltage = placePage<Vtl15CwvHarmonicsVoltage>("tab_1", "voltage");
    m_current = placePage<Vtl15CwvHarmonicsCurrent>("tab_2", "current");
    m_additional = placePage<Vtl15CwvHarmonicsAdditional>("tab_3", "additional");
    m_voltage->setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.6.html#harmonics_base"));
    m_additional->setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.6.html#harmonics_additional"));
}

void Vtl15CwiHarmonicsSettings::applySourceType(int sourceType)
{
    applySourceTo({m_voltage, m_current, m_additional}, sourceType);
}

void Vtl15CwiHarmonicsSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiHarmonicsSettings", kTabs, kTabCount);
}

void Vtl15CwiHarmonicsSettings::refreshPages()
{
    refreshEach({m_voltage, m_current, m_additional});
    applyTabRules();
}

void Vtl15CwiHarmonicsSettings::storePages()
{
    storeEach({m_voltage, m_current, m_additional});
}

void Vtl15CwiHarmonicsSettings::focusFirstPage()
{
    // The voltage page can take the focus because applyTabRules never disables its tab.
    m_voltage->setFocus(Qt::OtherFocusReason);
}

void Vtl15CwiHarmonicsSettings::applyTabRules()
{
    const Vtl15CmgModelDescription* model = documentModel();
    // Without a document model both tabs keep the state they had.
    if (!model)
        return;
    // This tab depends on the measurement point, the next one on the model: analyzer type 0
    // disables index 2, type 1 enables it.
    setTabEnabled(kCurrentTab, currentPoint().general().isClampsTypeAllowed());
    setTabEnabled(kAdditionalTab, model->analyzerType() != kR18AnalyzerType);
}

} // namespace Vtl15
