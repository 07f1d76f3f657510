/*
 * Builds a recording settings window with a single tab and passes that tab's page to the base
 * class for the later steps. buildForm creates the tab and keeps the page pointer, which is null
 * until then; the source, refresh and store overrides hand that same pointer on.
 */
#include "Vtl15CwiStandardSettings.h"

#include "Vtl15CwvStandardBaseNew.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

const Vtl15IwiRecordingSettingsWindow::TabRow kTabs[] = {
    {"tab_1", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiStandardSettings", "Basic"),
     "tab_icon_norm_settings_basic.png"},
};
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));

} // namespace

Vtl15CwiStandardSettings::Vtl15CwiStandardSettings(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
}

void Vtl15CwiStandardSettings::buildForm()
{
    buildTabs("Vtl15CwiStandardSettings", kTabs, kTabCount);
    m_base = placePage<Vtl15CwvStandardBaseNew>("tab_1", "base");
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter2.2.html"));
}

void Vtl15CwiStandardSettings::applySourceType(int sourceType)
{
    applySourceTo({m_base}, sourceType);
}

void Vtl15CwiStandardSettings::retranslateForm()
{
    // The context string must match the one in the kTabs markers, or the lookup finds no
    // translation for the tab caption.
    retranslateTabs("Vtl15::Vtl15CwiStandardSettings", kTabs, kTabCount);
}

void Vtl15CwiStandardSettings::refreshPages()
{
    refreshEach({m_base});
}

void Vtl15CwiStandardSettings::storePages()
{
    storeEach({m_base});
}

void Vtl15CwiStandardSettings::focusFirstPage()
{
    setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
