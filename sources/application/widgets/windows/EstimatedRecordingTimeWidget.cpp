/*
 * Builds a row of four labels and fills it on request. A refresh picks the document of the set
 * source, gets the bytes per second from its settings controller and the free part of the card
 * from the live status, and turns both into a duration. The calculations are static and use no
 * widget state, so they work without a widget.
 */
#include "EstimatedRecordingTimeWidget.h"

#include "LongDurationText.h"
#include "StartupPictures.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15IcsUsage.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Vtl {

namespace {

constexpr int kMinimumLabelWidth = 20;
constexpr double kBytesPerMiB = 1048576.0;
// The analyzer types of the single-point models: their point label carries no number.
constexpr int kSinglePointTypes[] = {Vtl15::AnalyzerType_R57, Vtl15::AnalyzerType_HqzR57};

QLabel* addLabel(QWidget* parent, QHBoxLayout* layout, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setMinimumWidth(kMinimumLabelWidth);
    layout->addWidget(label);
    return label;
}

} // namespace

EstimatedRecordingTimeWidget::EstimatedRecordingTimeWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The row keeps the size its labels ask for: a longer duration text widens it, and a parent's
    // layout cannot stretch it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_picture = addLabel(this, layout, "picture");
    m_picture->setPixmap(Vtl15::StartupPictures::takePixmap(picturePath()));
    m_point = addLabel(this, layout, "point");
    m_caption = addLabel(this, layout, "caption");
    m_time = addLabel(this, layout, "time");
}

QString EstimatedRecordingTimeWidget::picturePath()
{
    return QStringLiteral(":/pixmaps/qssimages/general/icon_status_available_time.png");
}

quint64 EstimatedRecordingTimeWidget::estimatedSeconds(double sharePercent, qint64 cardSizeMiB,
                                                       double freeFraction, double bytesPerSecond)
{
    // Written as a negation so that NaN ends here too; a test for <= 0 would let it through.
    if (!(bytesPerSecond > 0.0))
        return 0;
    const double share = std::round(sharePercent * 10.0) / 10.0;
    // With a share of 50 %, a card of 1024 MiB, half of it free and 1024 bytes per second: 0.5 x
    // 512 MiB = 256 MiB, / 1024 x 1048576 = 262144 seconds, about three days.
    const double seconds =
        freeFraction * (share * double(cardSizeMiB) / 100.0) / bytesPerSecond * kBytesPerMiB;
    // Converting a negative, infinite or too large double to an unsigned integer is undefined; the
    // first two, and NaN, become 0 here.
    return seconds > 0.0 && std::isfinite(seconds) ? quint64(seconds) : 0;
}

double EstimatedRecordingTimeWidget::freeFraction(const QString& freeMemoryText)
{
    QString text = freeMemoryText.trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool number = false;
    const double percent = text.toDouble(&number);
    // An unreadable text counts the card as wholly free. A number is not clamped: "150" gives 1.5.
    return number ? percent / 100.0 : 1.0;
}

void EstimatedRecordingTimeWidget::refresh()
{
    using namespace Vtl15;
    // The local document is tested whichever source is shown. Returning here leaves all labels
    // with their former texts.
    Vtl15CagPresenterSettings* presenter = Vtl15CagPresenterSettings::instance();
    if (presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Local).isReadFromAnalyzer())
        return;
    m_caption->setText(QCoreApplication::translate("QObject", "Estimated recording time:"));

    const Vtl15Cps& document = presenter->settings(m_source);
    const Vtl15CmgMeasurementPointNumber point = document.currentMeasurementPointNumber();
    const Vtl15IpsAnalyzerCapabilities* model =
        document.currentMeasurementPoint().general().analyzer();
    // Without a model the point label keeps its former text. The index counts from 0, so index 0
    // shows "P1"; a single-point model shows "P-".
    if (model) {
        const int type = model->analyzerType();
        const bool single =
            std::find(std::begin(kSinglePointTypes), std::end(kSinglePointTypes), type)
            != std::end(kSinglePointTypes);
        m_point->setText(QStringLiteral("P%1").arg(single ? QStringLiteral("-")
                                                          : QString::number(point.index() + 1)));
    }

    const double usage = memoryUsage(m_source, document);
    // Also the way out when no model or controller was found, as memoryUsage then returns 0.
    if (!(usage > 0.0)) {
        m_time->setText(QStringLiteral("---"));
        return;
    }
    double free = 1.0;
    // The live status counts only while the present unit has a valid medium; otherwise the
    // estimate is for an empty card.
    if (Vtl15CagUnitsTransfer::instance()->presentUnit().medium().isValid()) {
        free = freeFraction(Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().text(
            Vtl15CplStatusData::Field_FreeMemory));
    }
    m_time->setText(longDurationText(estimatedSeconds(document.memory().size(point),
                                                      document.memory().diskSize(), free, usage)));
}

double EstimatedRecordingTimeWidget::memoryUsage(int source, const Vtl15::Vtl15Cps& document)
{
    using namespace Vtl15;
    const Vtl15IpsAnalyzerCapabilities* model =
        document.currentMeasurementPoint().general().analyzer();
    const QString module = model ? Vtl15CmgModelCatalogue::instance().moduleName(model) : QString();
    Vtl15IcsUsage* controller =
        module.isEmpty() ? nullptr : Vtl15CcgMainModuleUtilities::settingsController(module);
    return controller
        ? controller->estimateMemoryUsage(source, document.currentMeasurementPointNumber().number())
        : 0.0;
}

} // namespace Vtl
