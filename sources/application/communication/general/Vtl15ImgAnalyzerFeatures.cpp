#include "Vtl15ImgAnalyzerFeatures.h"

#include "Vtl15CmgVersion.h"

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr int kMaxEventPeriodCount = 50;

// The version digits of a firmware text, without the R26 family's "FW".
QString versionDigits(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(QLatin1String("FW")) ? trimmed.mid(2) : trimmed;
}

} // namespace

bool Vtl15ImgAnalyzerFeatures::isFirmwareReached(const QString& firmware, const QString& minimum)
{
    const QString required = versionDigits(minimum);
    if (required.isEmpty())
        return true;
    if (required == neverFirmware())
        return false;
    bool ok = false;
    const int order = Vtl15CmgVersion::compareTexts(versionDigits(firmware), required, &ok);
    return ok && order >= 0;
}

bool Vtl15ImgAnalyzerFeatures::feature(Feature feature) const
{
    // The interface's own answers where a model says nothing: physical, with additional
    // averaging, everything else absent.
    return feature == Feature_IsPhysicalAnalyzer || feature == Feature_HasAdditionalAveraging;
}

QString Vtl15ImgAnalyzerFeatures::minimumFirmware(Firmware) const
{
    return neverFirmware();
}

QList<int> Vtl15ImgAnalyzerFeatures::recordingPeriodNumbers() const
{
    return {1, 2, 3, 4};
}

int Vtl15ImgAnalyzerFeatures::fixedEventPeriodValue0() const
{
    return 0;
}

int Vtl15ImgAnalyzerFeatures::fixedEventPeriodValue1() const
{
    return 0;
}

QList<quint8> Vtl15ImgAnalyzerFeatures::mainsSystems(bool, bool) const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerFeatures::clampTypes(quint8 frequency) const
{
    QList<quint8> types = primaryClampTypes(frequency);
    types += additionalClampTypes(frequency);
    return types;
}

bool Vtl15ImgAnalyzerFeatures::hasClampType(quint8 frequency, quint8 type) const
{
    return primaryClampTypes(frequency).contains(type)
        || additionalClampTypes(frequency).contains(type);
}

QList<quint8> Vtl15ImgAnalyzerFeatures::primaryClampTypes(quint8) const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerFeatures::additionalClampTypes(quint8) const
{
    return {};
}

QSet<quint8> Vtl15ImgAnalyzerFeatures::measureTypes() const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerFeatures::averagingPeriods() const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerFeatures::additionalAveragingPeriods() const
{
    return {4, 6, 7, 9};
}

QList<int> Vtl15ImgAnalyzerFeatures::thdCalculationRanges() const
{
    return {0, 1};
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::harmonicsOrderRange(int) const
{
    return qMakePair(0, 0);
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::interharmonicsOrderRange() const
{
    return qMakePair(-1, -1);
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::harmonicsDisplayRange(int) const
{
    return qMakePair(0, 0);
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::interharmonicsDisplayRange() const
{
    return qMakePair(-1, -1);
}

QSet<int> Vtl15ImgAnalyzerFeatures::harmonicChannelTable() const
{
    return {9, 15, 16, 17, 18, 19, 24, 224, 225};
}

QList<int> Vtl15ImgAnalyzerFeatures::transientSamplingFrequencies() const
{
    return {0};
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::transientRecordLengthRange() const
{
    return qMakePair(0, 0);
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::controlSignalRecordRange() const
{
    return qMakePair(0, 0);
}

double Vtl15ImgAnalyzerFeatures::samplePeriodMs(int) const
{
    return 1.0;
}

double Vtl15ImgAnalyzerFeatures::eventPeriodFactor() const
{
    return 1.0;
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::eventPeriodRange() const
{
    return qMakePair(10, 300);
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::eventPeriodCountRange(int n) const
{
    return qMakePair(1, std::min(n, kMaxEventPeriodCount) - 1);
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::eventPeriodRangeDc() const
{
    return qMakePair(3, 3);
}

QPair<int, int> Vtl15ImgAnalyzerFeatures::eventPeriodCountRangeDc() const
{
    return qMakePair(1, 1);
}

QString Vtl15ImgAnalyzerFeatures::minFirmwareForClamps(quint8) const
{
    return QStringLiteral("0.00");
}

QStringList Vtl15ImgAnalyzerFeatures::autoProbeHardwareVersions() const
{
    return {};
}

QStringList Vtl15ImgAnalyzerFeatures::lowTransientThresholdUnsupportedHardware() const
{
    return {};
}

QList<int> Vtl15ImgAnalyzerFeatures::normFamilies() const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerFeatures::startModes() const
{
    return {1, 2, 3};
}

} // namespace Vtl15
