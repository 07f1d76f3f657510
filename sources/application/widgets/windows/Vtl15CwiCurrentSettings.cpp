/*
 * Puts a single page of current settings into the tabbed recording-settings window. The base
 * window's shared helpers do the work: this class hands them its tab table or its one page.
 * buildForm sets m_current, so it has to run before the overrides that use the page.
 */
#include "Vtl15CwiCurrentSettings.h"

#include "Vtl15CwvCurrent.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

// The key "tab_1" is repeated in buildForm to choose where the page goes, so the two must change
// together.
const Vtl15IwiRecordingSettingsWindow::TabRow kTabs[] = {
    {"tab_1", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiCurrentSettings", "Basic"),
     "tab_icon_currency_settings_basic.png"},
};
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));

} // namespace

Vtl15CwiCurrentSettings::Vtl15CwiCurrentSettings(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
}

void Vtl15CwiCurrentSettings::buildForm()
{
    buildTabs("Vtl15CwiCurrentSettings", kTabs, kTabCount);
    m_current = placePage<Vtl15CwvCurrent>("tab_1", "current");
    m_current->setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.4.html#current_settings"));
}

void Vtl15CwiCurrentSettings::applySourceType(int sourceType)
{
    applySourceTo({m_current}, sourceType);
}

void Vtl15CwiCurrentSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiCurrentSettings", kTabs, kTabCount);
}

void Vtl15CwiCurrentSettings::refreshPages()
{
    refreshEach({m_current});
}

void Vtl15CwiCurrentSettings::storePages()
{
    storeEach({m_current});
}

void Vtl15CwiCurrentSettings::focusFirstPage()
{
    m_current->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
