/*
 * Builds the measurement point's settings window from three tabs: two settings pages and a
 * timeline of recordings. The constructor builds the form, so the page pointers the other methods
 * use are set from then on. Source, refresh and store calls go to the two pages together, while
 * the timeline gets its periods through setRegistrations. A source other than an analysis takes
 * the recordings tab out.
 */
#include "Vtl15CwiPointSettings.h"

#include "RegistrationTimeline.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwvPoint.h"
#include "Vtl15CwvPointAdditional.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

const Vtl15IwiRecordingSettingsWindow::TabRow kTabs[] = {
    {"tab1", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiPointSettings", "Basic"),
     "tab_icon_voltage_settings_basic.png"},
    {"tab2", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiPointSettings", "Additional"),
     "tab_icon_voltage_settings_additional.png"},
    {"tabRegistration", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiPointSettings", "Recording"),
     "tab_icon_voltage_settings_basic.png"},
};
constexpr int kTabCount = int(sizeof(kTabs) / sizeof(kTabs[0]));

} // namespace

Vtl15CwiPointSettings::Vtl15CwiPointSettings(QWidget* parent)
    : Vtl15IwiRecordingSettingsWindow(parent)
{
    // Called from the constructor, so this class's own buildForm runs; setRegistrations may then
    // use m_timeline before the window is first shown.
    buildForm();
}

void Vtl15CwiPointSettings::buildForm()
{
    buildTabs("Vtl15CwiPointSettings", kTabs, kTabCount);
    m_base = placePage<Vtl15CwvPoint>("tab1", "base");
    m_additional = placePage<Vtl15CwvPointAdditional>("tab2", "additional");
    m_timeline = new Vtl::RegistrationTimeline();
    replaceTab("tabRegistration", m_timeline);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter2.1.html"));
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

void Vtl15CwiPointSettings::applySourceType(int sourceType)
{
    applySourceTo({m_base, m_additional}, sourceType);
    // The recordings tab belongs to an opened analysis only; once removed it never comes back.
    if (sourceType != SourceType_Analysis) {
        if (QWidget* timeline = findChild<QWidget*>(QStringLiteral("tabRegistration")))
            tabWidget()->removeTab(tabWidget()->indexOf(timeline));
    }
}

void Vtl15CwiPointSettings::setRegistrations(const QVector<RecordingPeriod>& registrations,
                                             qint64 span)
{
    m_registrations = registrations;
    m_registrationSpan = span;
    m_timeline->setPeriods(QList<RecordingPeriod>(registrations.begin(), registrations.end()),
                           span);
    if (QWidget* timeline = findChild<QWidget*>(QStringLiteral("tabRegistration"))) {
        // indexOf gives -1 once applySourceType has removed the tab, and then there is nothing to
        // enable.
        const int index = tabWidget()->indexOf(timeline);
        if (index >= 0)
            tabWidget()->setTabEnabled(index, !registrations.isEmpty());
    }
}

void Vtl15CwiPointSettings::retranslateForm()
{
    retranslateTabs("Vtl15::Vtl15CwiPointSettings", kTabs, kTabCount);
}

void Vtl15CwiPointSettings::refreshPages()
{
    // The rule runs first, so the additional tab's state follows the model before the pages
    // refresh. A count below 3 means the timeline's tab is gone, and its refresh is skipped.
    applyAdditionalTabRule();
    refreshEach({m_base, m_additional});
    if (tabWidget()->count() == kTabCountWithTimeline)
        m_timeline->refresh();
}

void Vtl15CwiPointSettings::applyAdditionalTabRule()
{
    if (!documentModel())
        return;
    // The tab holds the page's parent widget, not the page, so the index is looked up through
    // parentWidget().
    setTabEnabled(tabWidget()->indexOf(m_additional->parentWidget()),
                  currentPoint().eventPeriod().isSupported());
}

void Vtl15CwiPointSettings::storePages()
{
    storeEach({m_base, m_additional});
}

void Vtl15CwiPointSettings::focusFirstPage() { }

} // namespace Vtl15
