/*
 * Builds what the report's plots need: a recording configuration from general settings, the curves
 * of the NEC 220.87 time plot and PNG bytes of a drawn widget. nec22087Series goes through the
 * current channels once, handing each channel's values to the sample collector and keeping the
 * timed ones as a curve. The reference lines come after that loop, because they need both the
 * collected maximum and the time range found in it.
 */
#include "NormReportPlotData.h"

#include "OqtRecordingConfigurationData.h"
#include "PqcFrames.h"
#include "ReportsDataCurrentSamplesNEC22087.h"
#include "ReportsDataLoader.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QBuffer>
#include <QtGui/QPixmap>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace Vtl15 {

namespace {

constexpr quint8 kNoChannel = 255;
constexpr qint32 kNoValue = 255;
constexpr double kRatingShare = 0.8;
constexpr double kContinuousLoadShare = 1.25;

// The value type and the 15-minute averaging together form the key under which a curve is stored.
// The reference lines have no channel or value kind and pass 255 for both.
Zul::ValueTypeKey plotKey(quint8 measureType, quint8 channel, qint32 value)
{
    return Zul::ValueTypeKey(Vtl15CmgValueType(measureType, channel, value), kNec22087Averaging);
}

Vtl15CmgValueTypeWithUnit column(const Zul::ValueTypeKey& key)
{
    return Vtl15CmgValueTypeWithUnit(key.valueType, Averaging(key.averaging), 0);
}

QVector<Vtl15SmgrDot> line(quint64 from, quint64 to, double value)
{
    return {Vtl15SmgrDot{qint64(from), value}, Vtl15SmgrDot{qint64(to), value}};
}

} // namespace

std::unique_ptr<OqtCommunication::OqtRecordingConfigurationData>
recordingConfigurationFromSettings(const Vtl15CpsGeneral& general)
{
    auto configuration = std::make_unique<OqtCommunication::OqtRecordingConfigurationData>();
    configuration->setRevision(OqtCommunication::kFrameRevision8);
    configuration->setMainsType(general.mainsType());
    configuration->setRegistrationStandardMode(
        OqtCommunication::RegistrationStandardMode(int(general.registrationStandardMode())));
    // One clamp type is set for all three phase currents. Without N current the N clamps keep the
    // default of the new configuration.
    const quint8 clamps = general.clampsType();
    configuration->setClampsI1(clamps);
    configuration->setClampsI2(clamps);
    configuration->setClampsI3(clamps);
    if (general.isNCurrentEnabled())
        configuration->setClampsN(clamps);
    return configuration;
}

std::unique_ptr<OqtCommunication::OqtRecordingConfigurationData>
recordingConfigurationFromSettings()
{
    return recordingConfigurationFromSettings(
        Vtl15CagPresenterSettings::instance()->recordingMeasurementPoint().general());
}

PlotSeries nec22087Series(const OqtCommunication::IOqtRecordingConfigurationData& configuration,
                          const ReportsDataLoader& loader, double circuitBreakerRating)
{
    PlotSeries series;
    Reports::ReportsDataCurrentSamplesNEC22087 samples;
    quint64 first = 0;
    quint64 last = 0;
    for (quint8 channel : currentChannels(configuration)) {
        const Zul::ValueTypeKey key =
            plotKey(kMeasureTypeCurrent, channel, Vtl15CmgValueType::kValueAverage);
        const ReportsDataLoader::Columns columns{
            ReportsDataLoader::timeFlagsColumn(kNec22087Averaging), column(key)};
        samples.setSamples(channel,
                           loader.columnValues(columns, kNec22087Averaging, 0).value(column(key)));
        QVector<Vtl15SmgrDot> dots;
        for (const auto& value : loader.loadTimedValues(columns, kNec22087Averaging, 0))
            dots << Vtl15SmgrDot{qint64(value.first), value.second};
        // Guards first() and last(), which need a non-empty vector. An empty channel leaves the
        // range of an earlier one in place and still gets its own empty curve below.
        if (!dots.isEmpty()) {
            first = quint64(dots.first().x);
            last = quint64(dots.last().x);
        }
        series[key] = dots;
    }
    // Asked for only after every channel has handed in its samples. With a rating of 100 and a
    // result of 60 the four lines lie at 100, 80, 60 and 75.
    const double continuousLoad = samples.maximumSustainedCurrent();
    series[plotKey(kMeasureTypeCircuitRating, kNoChannel, kNoValue)] =
        line(first, last, circuitBreakerRating);
    series[plotKey(kMeasureTypeCircuitRating80, kNoChannel, kNoValue)] =
        line(first, last, kRatingShare * circuitBreakerRating);
    series[plotKey(kMeasureTypeContinuousLoad, kNoChannel, kNoValue)] =
        line(first, last, continuousLoad);
    series[plotKey(kMeasureTypeContinuousLoad125, kNoChannel, kNoValue)] =
        line(first, last, kContinuousLoadShare * continuousLoad);
    return series;
}

QByteArray renderWidgetToPng(QWidget* widget)
{
    QByteArray bytes;
    if (widget == nullptr)
        return bytes;
    // A widget that was never shown has not laid out its children yet.
    if (widget->layout() != nullptr)
        widget->layout()->activate();
    // A new pixmap has undefined content, so the window background has to be drawn along with the
    // children. A widget of empty size gives a null pixmap, which cannot be saved, and the
    // returned bytes stay empty.
    QPixmap pixmap(widget->size());
    widget->render(&pixmap, QPoint(0, 0), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return bytes;
}

} // namespace Vtl15
