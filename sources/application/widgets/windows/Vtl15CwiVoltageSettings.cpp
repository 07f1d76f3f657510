#include "Vtl15CwiVoltageSettings.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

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
}

void Vtl15CwiVoltageSettings::applySourceType(int sourceType)
{
    Q_UNUSED(sourceType)
}

void Vtl15CwiVoltageSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiVoltageSettings", kTabs, kTabCount);
}

void Vtl15CwiVoltageSettings::refreshPages() { }

void Vtl15CwiVoltageSettings::storePages() { }

void Vtl15CwiVoltageSettings::focusFirstPage()
{
    if (QWidget* first = tabWidget()->widget(0))
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
