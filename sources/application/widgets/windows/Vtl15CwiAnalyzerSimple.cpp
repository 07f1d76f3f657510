/*
 * Shows an analyzer-type page and a GPS page as two tabs and passes source changes, refreshes and
 * stores to both. The constructor builds the pages, so the serial number and firmware setters can
 * reach the type page at once. Each setter also keeps its text for the getter.
 */
#include "Vtl15CwiAnalyzerSimple.h"

#include "Vtl15CwvAnalyzerGps.h"
#include "Vtl15CwvAnalyzerType.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// The GPS row stands at index 1 although its id is tab_2; buildForm places the page by id, not by
// position.
const Vtl15IwiRecordingSettingsWindow::TabRow kTabs[] = {
    {"tab", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerSimple", "Analyzer type"),
     "tab_icon_analyzer_settings_device_type.png"},
    {"tab_2", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerSimple", "GPS synchronization"),
     "tab_icon_analyzer_settings_gprs_synchronisation.png"},
};
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));

} // namespace

Vtl15CwiAnalyzerSimple::Vtl15CwiAnalyzerSimple(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
    // Inside a constructor this virtual call runs this class's buildForm, never an override in a
    // derived class.
    buildForm();
}

void Vtl15CwiAnalyzerSimple::buildForm()
{
    buildTabs("Vtl15CwiAnalyzerSimple", kTabs, kTabCount);
    m_type = placePage<Vtl15CwvAnalyzerType>("tab", "type");
    m_gps = placePage<Vtl15CwvAnalyzerGps>("tab_2", "gps");
}

void Vtl15CwiAnalyzerSimple::setSerialNumber(const QString& serialNumber)
{
    m_serialNumber = serialNumber;
    m_type->setSerialNumber(serialNumber);
}

void Vtl15CwiAnalyzerSimple::setFirmwareVersion(const QString& version)
{
    m_firmwareVersion = version;
    m_type->setFirmwareVersion(version);
}

void Vtl15CwiAnalyzerSimple::applySourceType(int sourceType)
{
    applySourceTo({m_type, m_gps}, sourceType);
}

void Vtl15CwiAnalyzerSimple::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiAnalyzerSimple", kTabs, kTabCount);
}

void Vtl15CwiAnalyzerSimple::refreshPages()
{
    refreshEach({m_type, m_gps});
}

void Vtl15CwiAnalyzerSimple::storePages()
{
    storeEach({m_type, m_gps});
}

void Vtl15CwiAnalyzerSimple::focusFirstPage() { }

} // namespace Vtl15
