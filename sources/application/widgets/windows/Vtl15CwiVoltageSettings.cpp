/*
 * Fills a tabbed settings window with two voltage pages and passes refresh, store and source type
 * requests on to both. One table describes the tabs and serves both to build them and to translate
 * them again. buildForm creates the pages, so the other overrides that use them rely on it having
 * run.
 */
#include "Vtl15CwiVoltageSettings.h"

#include "Vtl15CwvVoltageAdditional.h"
#include "Vtl15CwvVoltageBase.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

// QT_TRANSLATE_NOOP only marks the titles for extraction and leaves them untranslated here, so its
// context has to equal the one given to retranslateTabs.
const Vtl15IwiRecordingSettingsWindow::TabRow kTabs[] = {
    {"tab1", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiVoltageSettings", "Basic"),
     "tab_icon_voltage_settings_basic.png"},
    {"tab2", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiVoltageSettings", "Additional"),
     "tab_icon_voltage_settings_additional.png"},
};
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));

} // namespace

Vtl15CwiVoltageSettings::Vtl15CwiVoltageSettings(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
}

void Vtl15CwiVoltageSettings::buildForm()
{
    buildTabs("Vtl15CwiVoltageSettings", kTabs, kTabCount);
    m_base = placePage<Vtl15CwvVoltageBase>("tab1", "base");
    m_additional = placePage<Vtl15CwvVoltageAdditional>("tab2", "additional");
    m_base->setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.3.html#voltage_settings_base"));
    m_additional->setHelpPage(
        QStringLiteral("qthelp://oqt/doc/html/"
                       "analyzer_configuration_Chapter2.3.html#voltage_settings_additional"));
}

void Vtl15CwiVoltageSettings::applySourceType(int sourceType)
{
    // A page added in buildForm has to join this list and those in refreshPages and storePages.
    applySourceTo({m_base, m_additional}, sourceType);
}

void Vtl15CwiVoltageSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiVoltageSettings", kTabs, kTabCount);
}

void Vtl15CwiVoltageSettings::refreshPages()
{
    refreshEach({m_base, m_additional});
}

void Vtl15CwiVoltageSettings::storePages()
{
    storeEach({m_base, m_additional});
}

void Vtl15CwiVoltageSettings::focusFirstPage()
{
    m_base->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
