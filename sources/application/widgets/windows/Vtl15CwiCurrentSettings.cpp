#include "Vtl15CwiCurrentSettings.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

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
}

void Vtl15CwiCurrentSettings::applySourceType(int sourceType)
{
    Q_UNUSED(sourceType)
}

void Vtl15CwiCurrentSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiCurrentSettings", kTabs, kTabCount);
}

void Vtl15CwiCurrentSettings::refreshPages() { }

void Vtl15CwiCurrentSettings::storePages() { }

void Vtl15CwiCurrentSettings::focusFirstPage()
{
    if (QWidget* first = tabWidget()->widget(0))
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
