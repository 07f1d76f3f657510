/*
 * Fills the tabbed recording-settings window with voltage, current and control-signal pages and
 * passes them together to the base window's helpers. The enabled state of the last two tabs is
 * worked out again after a source type change, a retranslation, a refresh and a store. buildForm
 * sets the page pointers, so it has to run before the overrides that use them.
 */
#include "Vtl15CwiInterharmonicsSettings.h"

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwvControlSignalsBoxes.h"
#include "Vtl15CwvInterharmonicsCurrent.h"
#include "Vtl15CwvInterharmonicsVoltage.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

const Vtl15IwiRecordingSettingsWindow::TabRow kTabs[] = {
    {"tab_1", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiInterharmonicsSettings", "Voltage"),
     "tab_icon_interharmonics_voltage.png"},
    {"tab_2", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiInterharmonicsSettings", "Current"),
     "tab_icon_interharmonics_currency.png"},
    {"tab_3", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiInterharmonicsSettings", "Control Signals"),
     "tab_icon_interharmonics_control_signals.png"},
};
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));
// Zero-based positions of the rows in kTabs; they must follow any reordering there.
constexpr int kCurrentTab = 1;
constexpr int kControlSignalsTab = 2;

} // namespace

Vtl15CwiInterharmonicsSettings::Vtl15CwiInterharmonicsSettings(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
}

void Vtl15CwiInterharmonicsSettings::buildForm()
{
    buildTabs("Vtl15CwiInterharmonicsSettings", kTabs, kTabCount);
    m_voltage = placePage<Vtl15CwvInterharmonicsVoltage>("tab_1", "voltage");
    m_current = placePage<Vtl15CwvInterharmonicsCurrent>("tab_2", "current");
    m_controlSignals = placePage<Vtl15CwvControlSignalsBoxes>("tab_3", "controlSignals");
    // The help address is set on the window itself, so one address serves the three tabs.
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter2.7.html"));
}

void Vtl15CwiInterharmonicsSettings::applySourceType(int sourceType)
{
    applySourceTo({m_voltage, m_current, m_controlSignals}, sourceType);
    applyTabRules();
}

void Vtl15CwiInterharmonicsSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiInterharmonicsSettings", kTabs, kTabCount);
    applyTabRules();
}

void Vtl15CwiInterharmonicsSettings::refreshPages()
{
    refreshEach({m_voltage, m_current, m_controlSignals});
    applyTabRules();
}

void Vtl15CwiInterharmonicsSettings::storePages()
{
    storeEach({m_voltage, m_current, m_controlSignals});
    // Run after storing, so the rules read the measurement point as the pages left it.
    applyTabRules();
}

void Vtl15CwiInterharmonicsSettings::focusFirstPage()
{
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwiInterharmonicsSettings::applyTabRules()
{
    const Vtl15CmgModelDescription* model = documentModel();
    // With no document model the tabs keep their previous state.
    if (!model)
        return;
    setTabEnabled(kCurrentTab, currentPoint().general().isClampsTypeAllowed());
    const Vtl15ImgAnalyzerFeatures* features = model->analyzerSpecs();
    // A model without a feature description counts as having no control signals, so its tab is
    // disabled.
    setTabEnabled(kControlSignalsTab, features && features->hasControlSignals());
}

} // namespace Vtl15
