/*
 * Shows the settings a recording was made with in a stack of windows, one page at a time.
 * setAnalysisContext() reads the archive into the shared recording document, hands the windows the
 * identity, periods and norm directly, and then calls slotUpdate() to make them all reload. Later
 * changes of the measurement point reach slotUpdate() through the point's own signal.
 * slotConfigurationSelected() only switches the visible page and reads nothing.
 */
#include "Vtl15CwvSettingsPreview.h"

#include "Norm.h"
#include "NormData.h"
#include "NormEventsData.h"
#include "ViewsLogging.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEN50160PresentationProvider.h"
#include "Vtl15CestGpsPresentationProvider.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwiAnalyzerSimple.h"
#include "Vtl15CwiCurrentSettings.h"
#include "Vtl15CwiHarmonicsSettings.h"
#include "Vtl15CwiInterharmonicsSettings.h"
#include "Vtl15CwiPointSettings.h"
#include "Vtl15CwiPowerSettings.h"
#include "Vtl15CwiVoltageSettings.h"
#include "Vtl15CwvStandardPreview.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <memory>

namespace Vtl15 {

namespace {

// The configuration menu's point rows: the analyzer, then the measurement point's entries.
constexpr int kMenuAnalyzer = 0;
constexpr int kMenuPoint = 1;

// User reports take their point name and control-signal frequencies from this same document, so
// what is read into it here shows there too.
Vtl15Cps& recordingDocument()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Recording);
}

} // namespace

Vtl15CwvSettingsPreview::Vtl15CwvSettingsPreview(QWidget* parent)
    : Vtl15Iwv(parent)
{
    m_ui.setupUi(this);

    // The connection belongs to the point object that is current at construction.
    connect(&recordingDocument().currentMeasurementPoint(), &Vtl15Ipg::signalDataChanged, this,
            &Vtl15CwvSettingsPreview::slotUpdate);
    // The norm page is left out: it is of another class and receives its norm through
    // setNormName() and setNorm().
    const QList<Vtl15IwiRecordingSettingsWindow*> windows{
        m_ui.windowPoint,     m_ui.windowVoltage,        m_ui.windowCurrent, m_ui.windowPower,
        m_ui.windowHarmonics, m_ui.windowInterharmonics, m_ui.windowAnalyzer};
    for (Vtl15IwiRecordingSettingsWindow* window : windows)
        window->setSourceType(Vtl15IwiRecordingSettingsWindow::SourceType_Analysis);
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

Vtl15CwvSettingsPreview::~Vtl15CwvSettingsPreview() = default;

void Vtl15CwvSettingsPreview::retranslate()
{
    // m_ui starts zeroed, so the pointer is null until setupUi() has run, and a retranslation
    // before that does nothing.
    if (m_ui.stackedWidget)
        m_ui.retranslateUi(this);
}

void Vtl15CwvSettingsPreview::slotConfigurationSelected(int iPoint, int iEntry)
{
    if (iPoint == kMenuAnalyzer) {
        m_ui.stackedWidget->setCurrentIndex(Page_Analyzer);
    } else if (iPoint == kMenuPoint) {
        // Entries start one page after the point page: entry 0 opens Page_Standard (1) and entry 5
        // Page_Interharmonics (6). Entry -1 gives Page_Point (0) and is accepted; -2 gives -1 and
        // is only logged.
        const int page = iEntry + 1;
        if (page >= 0 && page < m_ui.stackedWidget->count())
            m_ui.stackedWidget->setCurrentIndex(page);
        else
            qWarning() << "invalid entry index:" << iEntry;
    } else {
        qWarning() << "invalid point index:" << iPoint;
    }
}

void Vtl15CwvSettingsPreview::slotUpdate()
{
    m_ui.windowAnalyzer->onConfigChanged();
    m_ui.windowPoint->onConfigChanged();
    // The norm page reloads from the name and norm it already holds, so a new norm must be set
    // before this slot runs.
    m_ui.window50160->setBaseInfoVisible(true);
    m_ui.window50160->reloadPages();
    m_ui.windowVoltage->onConfigChanged();
    m_ui.windowCurrent->onConfigChanged();
    m_ui.windowPower->onConfigChanged();
    m_ui.windowHarmonics->onConfigChanged();
    m_ui.windowInterharmonics->onConfigChanged();
}

void Vtl15CwvSettingsPreview::setAnalysisContext(
    const QSharedPointer<Vtl15CmaAnalysisContex>& context)
{
    if (!context || !context->archiver()) {
        qWarning() << "no archive bound to the analysis: the settings preview stays as it was";
        return;
    }
    const Vtl15IeaArchiver& archive = *context->archiver();
    Vtl15Cps& document = recordingDocument();
    Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
    {
        // The point's signals are held back while it is filled, or slotUpdate() could show
        // half-read settings. The two providers do their reading in their constructors, so they
        // are needed even where the object is not used again. The former blocking state is put
        // back afterwards, which keeps an outer block in force.
        const bool blocked = point.blockSignals(true);
        const Vtl15CestGpsPresentationProvider gps(archive, document.gps());
        const Vtl15CestPointPresentationProvider provider(archive, point);
        qCDebug(lcWidgetsViews) << "recording settings read from the archive:"
                                << provider.isAdapted();
        point.blockSignals(blocked);
    }

    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CestAnalyzerIdProvider identity(archive, &catalogue);
    m_ui.windowAnalyzer->setSerialNumber(identity.serialNumber());
    m_ui.windowAnalyzer->setFirmwareVersion(identity.version());
    // The minimum firmware depends on the model, so the analyzer's name is first turned into a
    // catalogue model and the recording's own firmware version is then compared with that model's
    // minimum.
    m_ui.windowPower->setFourQuadrant(Vtl15ImgAnalyzerFeatures::isFirmwareReached(
        identity.version(),
        catalogue.quadrantMeasuresMinimumFirmware(catalogue.modelByName(identity.analyzerName()))));

    // Without a selection the periods are shown with a time shift of 0.
    m_ui.windowPoint->setRegistrations(
        context->recordingPeriods(), context->selection() ? context->selection()->timeShift() : 0);

    if (point.general().isEn50160()) {
        QString name;
        Norm norm;
        // Constructing the provider fills name and norm, so it has to come before the calls that
        // use them. Both are locals: the page copies the norm's data into its own, and the events
        // go into a new shared object.
        const Vtl15CestEN50160PresentationProvider provider(archive, name, norm);
        m_ui.window50160->setNormName(name);
        m_ui.window50160->setNorm(norm);
        point.event().setNormEvents(
            std::make_shared<const Norms::NormEventsData>(norm.data().events()));
    } else {
        // Clears the events of a recording opened earlier, which would otherwise stay in the
        // shared point.
        point.event().setNormEvents(nullptr);
    }

    // Called directly because the point's signals were held back during the reading. The menu is
    // told last, when the windows already show the new recording.
    slotUpdate();
    emit signalUpdateMenu();
}

} // namespace Vtl15
