/*
 * Fills a tabbed form with three pages and hands source changes, refreshes and stores to all of
 * them. buildForm creates the pages, and the page pointers stay null until it has run. Source
 * changes, retranslation, refreshes and stores end in applyTabRules, so the memory and GPS tabs
 * follow the document's model again after each.
 */
#include "Vtl15CwiAnalyzerSettings.h"

#include "Vtl15CwvAnalyzerGps.h"
#include "Vtl15CwvAnalyzerMemory.h"
#include "Vtl15CwvAnalyzerType.h"

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

// The ids tie each row to a placePage call in buildForm, and the translation context is the one
// retranslateForm passes, so these change together.
const Vtl15IwiRecordingSettingsWindow::TabRow kTabs[] = {
    {"tab", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerSettings", "Analyzer type"),
     "tab_icon_analyzer_settings_device_type.png"},
    {"tab_1", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerSettings", "Memory allocation"),
     "tab_icon_analyzer_settings_memory_settings.png"},
    {"tab_2", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerSettings", "GPS synchronization"),
     "tab_icon_analyzer_settings_gprs_synchronisation.png"},
};
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));
// Zero-based positions in kTabs that applyTabRules relies on; reordering the rows means changing
// these too.
constexpr int kMemoryTab = 1;
constexpr int kGpsTab = 2;

} // namespace

Vtl15CwiAnalyzerSettings::Vtl15CwiAnalyzerSettings(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
}

void Vtl15CwiAnalyzerSettings::buildForm()
{
    buildTabs("Vtl15CwiAnalyzerSettings", kTabs, kTabCount);
    m_type = placePage<Vtl15CwvAnalyzerType>("tab", "type");
    m_memory = placePage<Vtl15CwvAnalyzerMemory>("tab_1", "memory");
    m_gps = placePage<Vtl15CwvAnalyzerGps>("tab_2", "gps");
    const QString help =
        QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter1.html#memory_set");
    m_type->setHelpPage(help);
    m_memory->setHelpPage(help);
    m_gps->setHelpPage(help);
}

void Vtl15CwiAnalyzerSettings::applySourceType(int sourceType)
{
    applySourceTo({m_type, m_memory, m_gps}, sourceType);
    applyTabRules();
}

void Vtl15CwiAnalyzerSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiAnalyzerSettings", kTabs, kTabCount);
    applyTabRules();
}

void Vtl15CwiAnalyzerSettings::refreshPages()
{
    refreshEach({m_type, m_memory, m_gps});
    applyTabRules();
}

void Vtl15CwiAnalyzerSettings::storePages()
{
    storeEach({m_type, m_memory, m_gps});
    applyTabRules();
}

void Vtl15CwiAnalyzerSettings::focusFirstPage() { }

void Vtl15CwiAnalyzerSettings::applyTabRules()
{
    const Vtl15CmgModelDescription* model = documentModel();
    // Without a model the tabs keep the enabled state they had.
    if (!model)
        return;
    const Vtl15ImgDirTreeLayout* layout = model->dirTreeSpecs();
    // The tab needs at least two measurement points: with one it is disabled, with two enabled. A
    // missing layout disables it as well.
    setTabEnabled(kMemoryTab, layout && layout->measurementPoints().size() >= 2);
    const Vtl15ImgAnalyzerFeatures* features = model->analyzerSpecs();
    setTabEnabled(kGpsTab, features && features->hasGps());
}

} // namespace Vtl15
