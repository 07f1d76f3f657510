/*
 * Groups the power, coefficient and energy pages in one tabbed settings window. The constructor
 * leaves the form unbuilt; buildForm creates the pages later, which lets a caller choose the
 * source and the four-quadrant layout beforehand. Source, refresh and store calls then go to the
 * three pages as a group, so they need buildForm to have run.
 */
#include "Vtl15CwiPowerSettings.h"

#include "Vtl15CwvPowerCoefficients.h"
#include "Vtl15CwvPowerEnergy.h"
#include "Vtl15CwvPowerPower.h"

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
// Counted from the table, so a new row reaches buildTabs and retranslateTabs without another edit.
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));

} // namespace

Vtl15CwiPowerSettings::Vtl15CwiPowerSettings(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
}

void Vtl15CwiPowerSettings::buildForm()
{
    buildTabs("Vtl15CwiPowerSettings", kTabs, kTabCount);
    // The first argument has to match a name in kTabs; the energy page sits in tab_3 but is
    // refreshed and stored before the coefficients in tab_2.
    m_power = placePage<Vtl15CwvPowerPower>("tab_1", "power");
    m_coefficients = placePage<Vtl15CwvPowerCoefficients>("tab_2", "coefficients");
    m_energy = placePage<Vtl15CwvPowerEnergy>("tab_3", "energy");
    m_power->setHelpPage(
        QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter2.5.html#power"));
    m_coefficients->setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.5.html#power_coefficients"));
    m_energy->setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.5.html#power_energy"));
    // An opened recording's layout is the one its firmware recorded with, not the model's. The
    // layouts write their page's document: the two pages take their source first, or they
    // would switch the locally edited settings.
    if (sourceType() == SourceType_Analysis) {
        applySourceTo({m_energy, m_coefficients}, sourceType());
        m_energy->setFourQuadrant(m_fourQuadrant);
        m_coefficients->setFourQuadrant(m_fourQuadrant);
    }
}

void Vtl15CwiPowerSettings::applySourceType(int sourceType)
{
    applySourceTo({m_power, m_energy, m_coefficients}, sourceType);
}

void Vtl15CwiPowerSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiPowerSettings", kTabs, kTabCount);
    tabWidget()->setToolTip(QString());
}

void Vtl15CwiPowerSettings::refreshPages()
{
    refreshEach({m_power, m_energy, m_coefficients});
}

void Vtl15CwiPowerSettings::storePages()
{
    storeEach({m_power, m_energy, m_coefficients});
}

void Vtl15CwiPowerSettings::focusFirstPage()
{
    // The power page is the first tab, so the keyboard focus starts there; OtherFocusReason marks
    // it as set by code rather than by the mouse or the Tab key.
    m_power->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
