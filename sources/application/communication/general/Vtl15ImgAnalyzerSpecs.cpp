#include "Vtl15ImgAnalyzerSpecs.h"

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

bool Vtl15ImgAnalyzerSpecs::isFirmwareReached(const QString& firmware, const QString& minimum)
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

bool Vtl15ImgAnalyzerSpecs::feature(Feature feature) const
{
    // The interface's own answers where a model says nothing: physical, with additional
    // averaging, everything else absent.
    return feature == Feature_IsPhysicalAnalyzer || feature == Feature_HasAdditionalAveraging;
}

QString Vtl15ImgAnalyzerSpecs::minimumFirmware(Firmware) const
{
    return neverFirmware();
}

QList<int> Vtl15ImgAnalyzerSpecs::recordingPeriodNumbers() const
{
    return {1, 2, 3, 4};
}

int Vtl15ImgAnalyzerSpecs::fixedEventPeriodValue0() const
{
    return 0;
}

int Vtl15ImgAnalyzerSpecs::fixedEventPeriodValue1() const
{
    return 0;
}

QList<quint8> Vtl15ImgAnalyzerSpecs::mainsSystems(bool, bool) const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerSpecs::clampTypes(quint8 frequency) const
{
    QList<quint8> types = primaryClampTypes(frequency);
    types += additionalClampTypes(frequency);
    return types;
}

QList<quint8> Vtl15ImgAnalyzerSpecs::primaryClampTypes(quint8) const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerSpecs::additionalClampTypes(quint8) const
{
    return {};
}

QSet<quint8> Vtl15ImgAnalyzerSpecs::measureTypes() const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerSpecs::averagingPeriods() const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerSpecs::additionalAveragingPeriods() const
{
    return {4, 6, 7, 9};
}

QList<int> Vtl15ImgAnalyzerSpecs::thdCalculationRanges() const
{
    return {0, 1};
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::harmonicsOrderRange(int) const
{
    return qMakePair(0, 0);
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::interharmonicsOrderRange() const
{
    return qMakePair(-1, -1);
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::harmonicsDisplayRange(int) const
{
    return qMakePair(0, 0);
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::interharmonicsDisplayRange() const
{
    return qMakePair(-1, -1);
}

QSet<int> Vtl15ImgAnalyzerSpecs::harmonicChannelTable() const
{
    return {9, 15, 16, 17, 18, 19, 24, 224, 225};
}

QList<int> Vtl15ImgAnalyzerSpecs::transientSamplingFrequencies() const
{
    return {0};
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::transientRecordLengthRange() const
{
    return qMakePair(0, 0);
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::controlSignalRecordRange() const
{
    return qMakePair(0, 0);
}

double Vtl15ImgAnalyzerSpecs::samplePeriodMs(int) const
{
    return 1.0;
}

double Vtl15ImgAnalyzerSpecs::eventPeriodFactor() const
{
    return 1.0;
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::eventPeriodRange() const
{
    return qMakePair(10, 300);
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::eventPeriodCountRange(int n) const
{
    return qMakePair(1, std::min(n, kMaxEventPeriodCount) - 1);
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::eventPeriodRangeDc() const
{
    return qMakePair(3, 3);
}

QPair<int, int> Vtl15ImgAnalyzerSpecs::eventPeriodCountRangeDc() const
{
    return qMakePair(1, 1);
}

QString Vtl15ImgAnalyzerSpecs::minFirmwareForClamps(quint8) const
{
    return QStringLiteral("0.00");
}

QStringList Vtl15ImgAnalyzerSpecs::autoProbeHardwareVersions() const
{
    return {};
}

QStringList Vtl15ImgAnalyzerSpecs::lowTransientThresholdUnsupportedHardware() const
{
    return {};
}

QList<int> Vtl15ImgAnalyzerSpecs::normFamilies() const
{
    return {};
}

QList<quint8> Vtl15ImgAnalyzerSpecs::startModes() const
{
    return {1, 2, 3};
}

} // namespace Vtl15
