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

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStackedWidget>

#include <memory>

namespace Vtl15 {

namespace {

constexpr int kFormWidth = 772;
constexpr int kFormHeight = 667;
constexpr int kPageSpacing = 2;
// The configuration menu's point rows: the analyzer, then the measurement point's entries.
constexpr int kMenuAnalyzer = 0;
constexpr int kMenuPoint = 1;

Vtl15Cps& recordingDocument()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Recording);
}

} // namespace

template <typename Window>
Window* Vtl15CwvSettingsPreview::addPage(const char* page, const char* layout, const char* window)
{
    auto* widget = new QWidget(m_stack);
    widget->setObjectName(QLatin1String(page));
    auto* grid = new QGridLayout(widget);
    grid->setObjectName(QLatin1String(layout));
    grid->setSpacing(kPageSpacing);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* content = new Window(widget);
    content->setObjectName(QLatin1String(window));
    grid->addWidget(content, 0, 0);
    m_stack->addWidget(widget);
    return content;
}

Vtl15CwvSettingsPreview::Vtl15CwvSettingsPreview(QWidget* parent)
    : Vtl15Iwv(parent)
{
    setObjectName(QStringLiteral("Vtl15CwvSettingsPreview"));
    resize(kFormWidth, kFormHeight);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_9"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    grid->addWidget(m_stack, 0, 0);

    m_point = addPage<Vtl15CwiPointSettings>("page_1", "gridLayout", "windowPoint");
    m_point->setFocusPolicy(Qt::TabFocus);
    m_point->setLayoutDirection(Qt::LeftToRight);
    m_standard = addPage<Vtl15CwvStandardPreview>("page_2", "gridLayout_2", "window50160");
    m_voltage = addPage<Vtl15CwiVoltageSettings>("page_3", "gridLayout_3", "windowVoltage");
    m_current = addPage<Vtl15CwiCurrentSettings>("page_4", "gridLayout_4", "windowCurrent");
    m_current->parentWidget()->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_current->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_power = addPage<Vtl15CwiPowerSettings>("page_5", "gridLayout_5", "windowPower");
    m_harmonics = addPage<Vtl15CwiHarmonicsSettings>("page_6", "gridLayout_6", "windowHarmonics");
    m_interharmonics =
        addPage<Vtl15CwiInterharmonicsSettings>("page_7", "gridLayout_8", "windowInterharmonics");
    m_analyzer = addPage<Vtl15CwiAnalyzerSimple>("page_8", "gridLayout_7", "windowAnalyzer");
    m_stack->setCurrentIndex(Page_Point);
    retranslate();

    connect(&recordingDocument().currentMeasurementPoint(), &Vtl15Ipg::signalDataChanged, this,
            &Vtl15CwvSettingsPreview::slotUpdate);
    const QList<Vtl15IwiRecordingSettingsWindow*> windows{
        m_point, m_voltage, m_current, m_power, m_harmonics, m_interharmonics, m_analyzer};
    for (Vtl15IwiRecordingSettingsWindow* window : windows)
        window->setSourceType(Vtl15IwiRecordingSettingsWindow::SourceType_Analysis);
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

Vtl15CwvSettingsPreview::~Vtl15CwvSettingsPreview() = default;

void Vtl15CwvSettingsPreview::retranslate()
{
    setWindowTitle(QCoreApplication::translate("Vtl15CwvSettingsPreview", "Settings []"));
}

void Vtl15CwvSettingsPreview::slotConfigurationSelected(int iPoint, int iEntry)
{
    if (iPoint == kMenuAnalyzer) {
        m_stack->setCurrentIndex(Page_Analyzer);
    } else if (iPoint == kMenuPoint) {
        const int page = iEntry + 1;
        if (page >= 0 && page < m_stack->count())
            m_stack->setCurrentIndex(page);
        else
            qWarning() << "invalid entry index:" << iEntry;
    } else {
        qWarning() << "invalid point index:" << iPoint;
    }
}

void Vtl15CwvSettingsPreview::slotUpdate()
{
    m_analyzer->onConfigChanged();
    m_point->onConfigChanged();
    m_standard->setBaseInfoVisible(true);
    m_standard->reloadPages();
    m_voltage->onConfigChanged();
    m_current->onConfigChanged();
    m_power->onConfigChanged();
    m_harmonics->onConfigChanged();
    m_interharmonics->onConfigChanged();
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
        const bool blocked = point.blockSignals(true);
        const Vtl15CestGpsPresentationProvider gps(archive, document.gps());
        const Vtl15CestPointPresentationProvider provider(archive, point);
        qCDebug(lcWidgetsViews) << "recording settings read from the archive:"
                                << provider.isAdapted();
        point.blockSignals(blocked);
    }

    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CestAnalyzerIdProvider identity(archive, &catalogue);
    m_analyzer->setSerialNumber(identity.serialNumber());
    m_analyzer->setFirmwareVersion(identity.version());
    m_power->setFourQuadrant(Vtl15ImgAnalyzerFeatures::isFirmwareReached(
        identity.version(),
        catalogue.quadrantMeasuresMinimumFirmware(catalogue.modelByName(identity.analyzerName()))));

    m_point->setRegistrations(context->recordingPeriods(),
                              context->selection() ? context->selection()->timeShift() : 0);

    if (point.general().isEn50160()) {
        QString name;
        Norm norm;
        const Vtl15CestEN50160PresentationProvider provider(archive, name, norm);
        m_standard->setNormName(name);
        m_standard->setNorm(norm);
        point.event().setNormEvents(
            std::make_shared<const Norms::NormEventsData>(norm.data().events()));
    } else {
        point.event().setNormEvents(nullptr);
    }

    slotUpdate();
    emit signalUpdateMenu();
}

} // namespace Vtl15
