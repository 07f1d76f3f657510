#include "Vtl15CmgAnalyzerFeatures.h"

#include "Vtl15CmgMap.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

using FlagRow = std::array<int, Vtl15CmgAnalyzerFeatures::kColumnCount>;
using FirmwareRow = std::array<const char*, Vtl15CmgAnalyzerFeatures::kColumnCount>;

// Capability flags: one row per query, one column per feature class.
const Vtl15CmgMap<Vtl15ImgAnalyzerFeatures::Feature, FlagRow>& flagTable()
{
    static const auto kTable = Vtl15CmgMap<Vtl15ImgAnalyzerFeatures::Feature, FlagRow>()
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasNetworkAddress,
                     FlagRow{{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_UsesAccessCode,
                     FlagRow{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasGsmModem,
                     FlagRow{{0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasWiFiModule,
                     FlagRow{{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_IsPhysicalAnalyzer,
                     FlagRow{{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasRs232Port,
                     FlagRow{{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasAntiTheftMode,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasTimeZoneSetting,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasGps,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasXr9Module,
                     FlagRow{{0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasSmsAlarm,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasLanguageSetting,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasHeater,
                     FlagRow{{1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasKeyboardLockCode,
                     FlagRow{{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_MeasuresNpeVoltage,
                     FlagRow{{0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_MeasuresNCurrent,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_NCurrentAlwaysCalculated,
                     FlagRow{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_UsesCurrentMeasureSet,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_LogsHalfPeriodRmsWithWaveforms,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_LogsWaveformsAfterEachPeriod,
                     FlagRow{{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasEventPeriodRanges,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasUnlimitedHalfPeriodAveraging,
                     FlagRow{{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasTransientSettings,
                     FlagRow{{0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasControlSignals,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasMinimumCurrentSetting,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_IsSimulator,
                     FlagRow{{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasWaveShapeEvents,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasPhaseJumpEvents,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_IsLinuxMeter,
                     FlagRow{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Feature_HasAdditionalAveraging,
                     FlagRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}});
    return kTable;
}

// Firmware minima ("0.00" always, "9.99" never; the R26 family partly with its "FW" prefix).
const Vtl15CmgMap<Vtl15ImgAnalyzerFeatures::Firmware, FirmwareRow>& firmwareTable()
{
    static const auto kTable = Vtl15CmgMap<Vtl15ImgAnalyzerFeatures::Firmware, FirmwareRow>()
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_NormReportSelection,
                     FirmwareRow{{"1.07", "1.07", "9.99", "9.99", "1.01", "1.01", "0.06", "1.01",
                                  "1.01", "1.01", "1.01", "0.00", "0.00", "0.00", "0.00", "0.00"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_NormReportData,
                     FirmwareRow{{"1.10", "1.10", "9.99", "9.99", "1.12", "1.12", "1.12", "1.12",
                                  "1.12", "1.12", "1.12", "0.00", "9.99", "9.99", "9.99", "9.99"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_RecordingFormat,
                     FirmwareRow{{"1.10", "1.10", "9.99", "9.99", "1.17", "1.17", "1.17", "1.17",
                                  "1.17", "1.17", "1.17", "0.00", "1.16", "1.16", "1.16", "1.16"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_FullSupport,
                     FirmwareRow{{"1.10", "1.10", "9.99", "9.99", "1.30", "1.30", "1.30", "1.30",
                                  "1.30", "1.30", "1.30", "0.00", "1.20", "1.20", "3.21", "3.21"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_ExtendedLiveParameters,
                     FirmwareRow{{"1.10", "1.10", "9.99", "9.99", "1.30", "1.30", "1.30", "1.30",
                                  "1.30", "1.30", "1.30", "0.00", "1.26", "1.27", "1.26", "1.26"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_FiftyHarmonics,
                     FirmwareRow{{"1.19", "1.19", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                  "0.00", "0.00", "0.00", "0.00", "1.14", "1.14", "0.00", "0.00"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_WiFiAccessPoint,
                     FirmwareRow{{"9.99", "9.99", "9.99", "9.99", "9.99", "9.99", "9.99", "9.99",
                                  "1.30", "1.30", "1.30", "0.00", "9.99", "9.99", "9.99", "9.99"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_NormOptionA,
                     FirmwareRow{{"1.11", "1.11", "9.99", "9.99", "1.34", "1.34", "1.34", "1.34",
                                  "1.34", "1.34", "1.34", "0.00", "9.99", "9.99", "9.99", "9.99"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_Tdd,
                     FirmwareRow{{"1.10", "1.10", "9.99", "9.99", "1.34", "1.34", "1.34", "1.34",
                                  "1.34", "1.34", "1.34", "0.00", "1.16", "1.16", "1.16", "1.16"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_15MinPower,
                     FirmwareRow{{"1.19", "1.19", "9.99", "9.99", "1.41", "1.41", "1.41", "1.41",
                                  "1.41", "1.41", "1.41", "0.00", "1.20", "1.20", "1.20", "1.20"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_SignedActivePower,
                     FirmwareRow{{"1.19", "1.19", "9.99", "9.99", "1.43", "1.43", "1.43", "1.43",
                                  "1.43", "1.43", "1.43", "0.00", "1.20", "1.20", "1.20", "1.20"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_15MinActivePower,
                     FirmwareRow{{"1.19", "1.19", "9.99", "9.99", "1.43", "1.43", "1.43", "1.43",
                                  "1.43", "1.43", "1.43", "0.00", "1.20", "1.20", "1.20", "1.20"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_LiveMode,
                     FirmwareRow{{"0.00", "0.00", "FW1.18", "FW1.18", "0.00", "0.00", "0.00",
                                  "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                  "0.00"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_AggregateOption,
                     FirmwareRow{{"1.14", "1.14", "9.99", "9.99", "1.42", "1.42", "1.42", "1.42",
                                  "1.42", "1.42", "1.42", "0.00", "9.99", "9.99", "9.99", "9.99"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_HarmonicsPower,
                     FirmwareRow{{"9.99", "9.99", "FW0.00", "FW0.00", "0.00", "0.00", "0.00",
                                  "0.00", "0.00", "0.00", "0.00", "0.00", "1.17", "1.17", "1.17",
                                  "1.17"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_MeasureSet,
                     FirmwareRow{{"1.10", "1.10", "FW9.99", "FW9.99", "1.30", "1.30", "1.30",
                                  "1.30", "1.30", "1.30", "1.30", "0.00", "1.16", "1.16", "1.16",
                                  "1.16"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_InstallationCheck,
                     FirmwareRow{{"0.00", "0.00", "FW9.99", "FW9.99", "1.20", "1.20", "1.20",
                                  "1.20", "1.20", "1.20", "1.20", "0.00", "1.01", "1.01", "1.01",
                                  "1.01"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_ExtendedLiveHarmonics,
                     FirmwareRow{{"9.99", "9.99", "FW9.99", "FW9.99", "1.31", "1.31", "1.31",
                                  "1.31", "1.31", "1.31", "1.31", "0.00", "9.99", "9.99", "9.99",
                                  "9.99"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_RvcEvents,
                     FirmwareRow{{"9.99", "9.99", "FW9.99", "FW9.99", "1.30", "1.30", "1.30",
                                  "1.30", "1.30", "1.30", "1.30", "0.00", "1.30", "1.30", "1.30",
                                  "1.30"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_CurrentOption,
                     FirmwareRow{{"1.13", "1.13", "9.99", "9.99", "1.42", "1.42", "1.42", "1.42",
                                  "1.42", "1.42", "1.42", "0.00", "1.20", "1.20", "1.20", "1.20"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_GsmStatus,
                     FirmwareRow{{"9.99", "9.99", "9.99", "9.99", "1.42", "1.42", "1.42", "1.42",
                                  "1.42", "1.42", "1.42", "0.00", "1.42", "1.42", "1.42", "1.42"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_PhasorView,
                     FirmwareRow{{"1.19", "1.19", "9.99", "9.99", "1.50", "1.50", "1.50", "1.50",
                                  "1.50", "1.50", "1.50", "0.00", "9.99", "9.99", "9.99", "9.99"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_AdditionalAveraging,
                     FirmwareRow{{"9.99", "9.99", "9.99", "9.99", "1.50", "1.50", "1.50", "1.50",
                                  "1.50", "1.50", "1.50", "0.00", "9.99", "9.99", "9.99", "9.99"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_NormReportTables,
                     FirmwareRow{{"1.18", "1.18", "9.99", "9.99", "1.54", "1.54", "1.54", "1.54",
                                  "1.54", "1.54", "1.54", "0.00", "9.99", "9.99", "9.99", "9.99"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_WaveShapePhaseJump,
                     FirmwareRow{{"9.99", "9.99", "9.99", "9.99", "1.55", "1.55", "1.55", "1.55",
                                  "1.55", "1.55", "1.55", "0.00", "9.99", "9.99", "9.99", "9.99"}})
        << qMakePair(Vtl15ImgAnalyzerFeatures::Firmware_NormOptionB,
                     FirmwareRow{{"9.99", "9.99", "9.99", "9.99", "1.56", "1.56", "1.56", "1.56",
                                  "1.56", "1.56", "1.56", "0.00", "1.56", "1.56", "1.56", "1.56"}});
    return kTable;
}

QSet<quint8> codeRange(int first, int last)
{
    QSet<quint8> codes;
    for (int code = first; code <= last; ++code)
        codes.insert(quint8(code));
    return codes;
}

// The measures of R35, R35b and R64 (92 codes); the other models' sets are built from it.
const QSet<quint8>& r35Measures()
{
    static const QSet<quint8> kSet = [] {
        QSet<quint8> set = codeRange(0, 34);
        set += {37, 45, 46, 49, 50, 51};
        set += codeRange(112, 115);
        set += {128, 129};
        set += codeRange(195, 197);
        set += codeRange(203, 222);
        set += {224, 225, 228, 229};
        set += codeRange(234, 243);
        set += codeRange(245, 252);
        return set;
    }();
    return kSet;
}

QSet<quint8> without(QSet<quint8> set, const QSet<quint8>& removed)
{
    set.subtract(removed);
    return set;
}

// Harmonic order limit of a harmonics count setting; other counts give fallback.
int harmonicsLimit(int count, int fallback)
{
    return (count == 40 || count == 50 || count == 65) ? count : fallback;
}

constexpr int kR18DefaultHarmonics = 40;
constexpr int kR35Harmonics = 50;

} // namespace

Vtl15CmgAnalyzerFeatures::Vtl15CmgAnalyzerFeatures(Column column)
    : m_column(column)
{
}

Vtl15CmgAnalyzerFeatures::Family Vtl15CmgAnalyzerFeatures::family() const
{
    switch (m_column) {
    case Column_R18:
    case Column_R18p: return Family_R18;
    case Column_R26:
    case Column_R26kx: return Family_R26;
    case Column_R57:
    case Column_HQZR57:
    case Column_DvxR91:
    case Column_JmvR91: return Family_R57;
    default: return Family_R35;
    }
}

bool Vtl15CmgAnalyzerFeatures::hasTransients() const
{
    return m_column == Column_R43 || m_column == Column_R69 || m_column == Column_R69p || isR82()
        || family() == Family_R57;
}

bool Vtl15CmgAnalyzerFeatures::feature(Feature feature) const
{
    const auto row = flagTable().constFind(feature);
    return row != flagTable().constEnd() && row.value()[m_column] != 0;
}

QString Vtl15CmgAnalyzerFeatures::minimumFirmware(Firmware firmware) const
{
    const auto row = firmwareTable().constFind(firmware);
    return row != firmwareTable().constEnd() ? QString::fromLatin1(row.value()[m_column])
                                             : neverFirmware();
}

QList<int> Vtl15CmgAnalyzerFeatures::recordingPeriodNumbers() const
{
    if (family() == Family_R18 || family() == Family_R57)
        return {1};
    return {1, 2, 3, 4};
}

int Vtl15CmgAnalyzerFeatures::fixedEventPeriodValue0() const
{
    return (family() == Family_R18 || family() == Family_R26) ? 6 : 0;
}

int Vtl15CmgAnalyzerFeatures::fixedEventPeriodValue1() const
{
    return (family() == Family_R18 || family() == Family_R26) ? 2 : 0;
}

QList<quint8> Vtl15CmgAnalyzerFeatures::mainsSystems(bool isDc, bool currentMeasured) const
{
    if (family() == Family_R57) {
        QList<quint8> mains = {1, 2};
        if (!isDc)
            mains += {3, 4, 6, 8, 9, 10, 11, 12};
        return mains;
    }
    QList<quint8> mains = {1, 2, 3, 5};
    if (currentMeasured)
        mains << 7;
    mains << 4;
    if (currentMeasured)
        mains << 6;
    return mains;
}

QList<quint8> Vtl15CmgAnalyzerFeatures::primaryClampTypes(quint8 frequency) const
{
    // Built once and handed out shared: the clamp questions of a point's settings ask them for
    // every column of a schema.
    static const QList<quint8> kR18{1, 9, 8, 2, 3, 4, 5};
    static const QList<quint8> kR26{1, 2, 3, 4, 5};
    static const QList<quint8> kR57Dc{16, 1, 8, 9, 3};
    static const QList<quint8> kR57{16, 1, 8, 9, 17, 24, 25, 2, 3, 4, 5, 18, 19, 20, 21};
    static const QList<quint8> kR82{16};
    static const QList<quint8> kOther{16, 1, 9, 8, 2, 3, 4, 5};
    constexpr quint8 kDc = 2;
    switch (family()) {
    case Family_R18: return kR18;
    case Family_R26: return kR26;
    case Family_R57: return frequency == kDc ? kR57Dc : kR57;
    default: return isR82() ? kR82 : kOther;
    }
}

QList<quint8> Vtl15CmgAnalyzerFeatures::additionalClampTypes(quint8) const
{
    static const QList<quint8> kAdditional{17, 25, 24, 18, 19, 20, 21};
    if (family() == Family_R18 || family() == Family_R26)
        return {};
    return kAdditional;
}

namespace {

// The measures of one column, built from the R35 set.
QSet<quint8> columnMeasures(Vtl15CmgAnalyzerFeatures::Column column)
{
    using Features = Vtl15CmgAnalyzerFeatures;
    switch (column) {
    case Features::Column_R35m:
        return without(r35Measures(), {112, 113, 195, 196, 197}) + QSet<quint8>{36};
    case Features::Column_R43:
    case Features::Column_R69:
    case Features::Column_R69p:
    case Features::Column_R82: return r35Measures() + QSet<quint8>{35};
    case Features::Column_R18:
    case Features::Column_R18p:
        return without(r35Measures(),
                       {18, 19, 29, 30, 31, 32, 33, 34, 37, 49, 50, 195, 196, 224, 225, 228, 229});
    case Features::Column_R26:
    case Features::Column_R26kx:
        return codeRange(0, 28) + QSet<quint8>{128, 129} + codeRange(234, 241)
            + codeRange(245, 252);
    case Features::Column_R57:
    case Features::Column_HQZR57:
    case Features::Column_DvxR91:
    case Features::Column_JmvR91:
        return without(r35Measures(),
                       {29, 30, 31, 32, 33, 34, 37, 49, 50, 195, 196, 197, 224, 225, 228, 229})
            + QSet<quint8>{202};
    default: return r35Measures();
    }
}

} // namespace

QSet<quint8> Vtl15CmgAnalyzerFeatures::measureTypes() const
{
    // Asked for every measure of every schema a memory estimate builds: each column's set is made
    // once and handed out shared.
    static const std::array<QSet<quint8>, kColumnCount> kMeasures = [] {
        std::array<QSet<quint8>, kColumnCount> sets;
        for (int column = 0; column < kColumnCount; ++column)
            sets[std::size_t(column)] = columnMeasures(Column(column));
        return sets;
    }();
    return kMeasures[std::size_t(m_column)];
}

QList<quint8> Vtl15CmgAnalyzerFeatures::averagingPeriods() const
{
    if (family() == Family_R18)
        return {1, 4, 5, 7, 9, 10, 12, 13, 14, 15};
    QList<quint8> periods = {1};
    for (quint8 code = 3; code <= 17; ++code)
        periods << code;
    return periods;
}

QPair<int, int> Vtl15CmgAnalyzerFeatures::harmonicsOrderRange(int count) const
{
    switch (family()) {
    case Family_R18: return qMakePair(1, harmonicsLimit(count, kR18DefaultHarmonics));
    case Family_R57: return qMakePair(1, harmonicsLimit(count, 0));
    default: return qMakePair(1, kR35Harmonics);
    }
}

QPair<int, int> Vtl15CmgAnalyzerFeatures::interharmonicsOrderRange() const
{
    switch (family()) {
    case Family_R35: return qMakePair(0, 50);
    case Family_R57: return qMakePair(0, 40);
    default: return qMakePair(-1, -1);
    }
}

QPair<int, int> Vtl15CmgAnalyzerFeatures::harmonicsDisplayRange(int count) const
{
    switch (family()) {
    case Family_R18: return qMakePair(2, harmonicsLimit(count, kR18DefaultHarmonics));
    case Family_R57: return harmonicsOrderRange(count);
    default: return qMakePair(2, kR35Harmonics);
    }
}

QPair<int, int> Vtl15CmgAnalyzerFeatures::interharmonicsDisplayRange() const
{
    return interharmonicsOrderRange();
}

QList<int> Vtl15CmgAnalyzerFeatures::transientSamplingFrequencies() const
{
    return hasTransients() ? QList<int>{5, 4, 3, 2, 1} : QList<int>{0};
}

QPair<int, int> Vtl15CmgAnalyzerFeatures::transientRecordLengthRange() const
{
    return hasTransients() ? qMakePair(2000, 20000) : qMakePair(0, 0);
}

QPair<int, int> Vtl15CmgAnalyzerFeatures::controlSignalRecordRange() const
{
    return (family() == Family_R35 || family() == Family_R57) ? qMakePair(10, 120)
                                                              : qMakePair(0, 0);
}

double Vtl15CmgAnalyzerFeatures::samplePeriodMs(int samplingCode) const
{
    if (!hasTransients())
        return 1.0;
    static const double kPeriods[] = {1.0, 0.0001, 0.0002, 0.001, 0.002, 0.01};
    if (samplingCode < 0 || samplingCode >= int(sizeof(kPeriods) / sizeof(kPeriods[0]))) {
        qWarning() << "invalid data type";
        return invalidDouble();
    }
    return kPeriods[samplingCode];
}

QPair<int, int> Vtl15CmgAnalyzerFeatures::eventPeriodRange() const
{
    return family() == Family_R57 ? qMakePair(10, 600) : qMakePair(10, 300);
}

QString Vtl15CmgAnalyzerFeatures::minFirmwareForClamps(quint8 clamps) const
{
    using ClampFirmware = Vtl15CmgMap<quint8, QString>;
    static const ClampFirmware kR18 = ClampFirmware()
        << qMakePair(quint8(8), QStringLiteral("1.11"))
        << qMakePair(quint8(9), QStringLiteral("1.11"))
        << qMakePair(quint8(16), QStringLiteral("9.99"));
    static const ClampFirmware kR35 = ClampFirmware()
        << qMakePair(quint8(8), QStringLiteral("1.34"))
        << qMakePair(quint8(9), QStringLiteral("1.34"))
        << qMakePair(quint8(16), QStringLiteral("1.40"));
    static const ClampFirmware kR82 = ClampFirmware()
        << qMakePair(quint8(8), QStringLiteral("0.00"))
        << qMakePair(quint8(9), QStringLiteral("0.00"))
        << qMakePair(quint8(16), QStringLiteral("0.00"));
    static const ClampFirmware kR57 = ClampFirmware()
        << qMakePair(quint8(8), QStringLiteral("9.99"))
        << qMakePair(quint8(9), QStringLiteral("9.99"));
    switch (family()) {
    case Family_R18: return kR18.value(clamps);
    case Family_R26: return QStringLiteral("0.00");
    case Family_R57: return kR57.value(clamps);
    default: return isR82() ? kR82.value(clamps) : kR35.value(clamps);
    }
}

QStringList Vtl15CmgAnalyzerFeatures::autoProbeHardwareVersions() const
{
    switch (family()) {
    case Family_R35:
        return isR82() ? QStringList{QStringLiteral("HW1"), QStringLiteral("HWa")}
                       : QStringList{QStringLiteral("HWg"), QStringLiteral("HWh")};
    case Family_R57: return {QStringLiteral("HWa"), QStringLiteral("HWb")};
    default: return {};
    }
}

QStringList Vtl15CmgAnalyzerFeatures::lowTransientThresholdUnsupportedHardware() const
{
    if (family() != Family_R35)
        return {};
    if (isR82())
        return {QStringLiteral("HW1"), QStringLiteral("HWa")};
    return {QStringLiteral("HWa"), QStringLiteral("HWb"), QStringLiteral("HWc"),
            QStringLiteral("HWd"), QStringLiteral("HWe"), QStringLiteral("HWf")};
}

QList<int> Vtl15CmgAnalyzerFeatures::normFamilies() const
{
    switch (family()) {
    case Family_R18: return {0, 2, 4, 1, 5, 7};
    case Family_R26: return {0, 2, 4, 1, 7};
    case Family_R57: return {0, 2, 4, 1, 5, 6, 7};
    default: return {0, 2, 3, 4, 1, 5, 7, 8, 9};
    }
}

QList<quint8> Vtl15CmgAnalyzerFeatures::startModes() const
{
    if (m_column == Column_R57 || m_column == Column_HQZR57)
        return {1, 2, 3, 4};
    return {1, 2, 3};
}

} // namespace Vtl15
