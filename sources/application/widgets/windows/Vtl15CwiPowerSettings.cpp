#include "Vtl15CwiPowerSettings.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

const Vtl15IwiRecordingSettingsWindow::TabRow kTabs[] = {
    {"tab_1", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiPowerSettings", "Power"),
     "tab_icon_power_settings_basic.png"},
    {"tab_2", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiPowerSettings", "Additional"),
     "tab_icon_power_settings_additional.png"},
    {"tab_3", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiPowerSettings", "Energy"),
     "tab_icon_energy_settings.png"},
};
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));

} // namespace

Vtl15CwiPowerSettings::Vtl15CwiPowerSettings(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
}

void Vtl15CwiPowerSettings::buildForm()
{
    buildTabs("Vtl15CwiPowerSettings", kTabs, kTabCount);
}

void Vtl15CwiPowerSettings::applySourceType(int sourceType)
{
    Q_UNUSED(sourceType)
}

void Vtl15CwiPowerSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiPowerSettings", kTabs, kTabCount);
    tabWidget()->setToolTip(QString());
}

void Vtl15CwiPowerSettings::refreshPages() { }

void Vtl15CwiPowerSettings::storePages() { }

void Vtl15CwiPowerSettings::focusFirstPage()
{
    if (QWidget* first = tabWidget()->widget(0))
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
