#include "SimAggregatePayload.h"

#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15CmimR18Schema.h"
#include "Vtl15CmimR26Schema.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "Vtl15SmstDataType.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Vtl {

namespace {

// The user's aggregation: the record kind of the blocks the simulator writes.
constexpr int kUserRecord = 0;
// The norm's record, kept beside the user's by a point recorded against a norm.
constexpr int kNormRecord = 1;
// The additional averaging's record of a micro-installation norm.
constexpr int kAdditionalRecord = 2;
// Measure types from here on are the block header's columns (status, coefficients, times).
constexpr quint8 kFirstHeaderMeasure = 230;
constexpr quint8 kNewHeaderVersion = 5;
constexpr quint8 kEarlierHeaderVersion = 2;
constexpr quint8 kR26HeaderVersion = 0;
// The model names of the R26 family begin with it.
const char* const kR26FamilyPrefix = "OQT-R26";
// The measure types from it on are the leading columns that a block's header holds.
constexpr quint8 kFirstLeadingMeasureType = 230;

// The models with a record of their own under the earlier headers: the OQT-R18 and the
// simulated OQT-R18P, whose import is the OQT-R18's.
bool isR18Line(const QString& model)
{
    return model == QLatin1String("OQT-R18") || model == QLatin1String("OQT-R18P");
}

// The drawn active power of the quarter hour (P+ of 15 minutes).
constexpr quint8 kPositivePowerP15Min = 242;

// Plt covers two hours, from midnight on.
constexpr qint64 kPltPeriodMs = 2 * 3600 * 1000;
// The values of the quarter hour: a block holds those of the quarter hour that ends within it.
constexpr quint8 kQuarterHourAveraging = 14;

// The firmware from which a model's import reads the newer block headers: the recording-format
// one unless a row names another.
struct HeaderFirmwareRow
{
    const char* model;
    Vtl15::Vtl15ImgAnalyzerFeatures::Firmware firmware;
};

const HeaderFirmwareRow kHeaderFirmware[] = {
    {"DVX-R91", Vtl15::Vtl15ImgAnalyzerFeatures::Firmware_FullSupport},
    {"DVX-R91-PS", Vtl15::Vtl15ImgAnalyzerFeatures::Firmware_FullSupport},
    {"JMV-R91", Vtl15::Vtl15ImgAnalyzerFeatures::Firmware_FullSupport},
};

// The value of one step of a 16-bit field: the header's coefficients for the types scaled by
// them, else the type's own scale.
double coefficientStep(quint8 dataType)
{
    using namespace Vtl15;
    switch (dataType) {
    case DataType_Int16xCoef0:
    case DataType_Int16xCoef0_Array20:
    case DataType_Int16xCoef0_Array24:
    case DataType_Int16xCoef0_Array200: return SimAggregatePayload::kCoefficient0;
    case DataType_Int16xCoef1:
    case DataType_Int16xCoef1_Int16xCoef1:
    case DataType_Int16xCoef1_Array20:
    case DataType_Int16xCoef1_Array24: return SimAggregatePayload::kCoefficient1;
    default: return scaleOf(dataType);
    }
}

Vtl15::Vtl15ImgAnalyzerFeatures::Firmware headerFirmware(const QString& model)
{
    for (const HeaderFirmwareRow& row : kHeaderFirmware) {
        if (model == QLatin1String(row.model))
            return row.firmware;
    }
    return Vtl15::Vtl15ImgAnalyzerFeatures::Firmware_RecordingFormat;
}

} // namespace

bool SimAggregatePayload::isR26Family(const QString& model)
{
    return model.startsWith(QLatin1String(kR26FamilyPrefix), Qt::CaseInsensitive);
}

SimAggregatePayload::Record SimAggregatePayload::record(const QString& model,
                                                        const QString& firmware,
                                                        const QByteArray& configurationFile,
                                                        const QString& normName)
{
    using namespace Vtl15;
    Record result;
    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(model);
    const Vtl15IaaSettings* settings = module ? module->settings() : nullptr;
    const Vtl15ImgAnalyzerFeatures* features = Vtl15CcgMainModuleUtilities::analyzerSpecs(model);
    if (!settings || !features) {
        qWarning() << "no settings adapter for the recording of" << model;
        return result;
    }
    // The import takes the newer block headers from the model's recording-format firmware on
    // (the R18 line from its "1.10"; before it the R18 line keeps a record of its own); the R26
    // family has one layout.
    const bool r26 = isR26Family(model);
    bool ok = false;
    const bool newHeader = !r26
        && Vtl15CmgVersion::compareTexts(firmware, features->minimumFirmware(headerFirmware(model)),
                                         &ok)
            >= 0
        && ok;
    result.pqaVersion = r26 ? kR26HeaderVersion
        : newHeader         ? kNewHeaderVersion
                            : kEarlierHeaderVersion;
    Vtl15CpsMeasurementPoint point;
    const Status status =
        settings->readMeasurementPoint(point, configurationFile, firmware,
                                       Vtl15CmgModelCatalogue::instance().analyzerByName(model));
    if (status != Status_Ok) {
        qWarning() << "unable to read the recording configuration of" << model
                   << statusToString(status);
        return result;
    }
    if (point.general().isEn50160() && !normName.isEmpty()) {
        // The aggregation as the recorded norm has it: decoded under the default norm, the
        // statistics that norm forces lost their stored choices.
        point.general().setNormName(normName);
        Vtl15CpsAggregate aggregate(&point.general());
        if (settings->readAggregate(aggregate, configurationFile, firmware) == Status_Ok)
            point.aggregate() = aggregate;
    }
    // A dip of L1 coded with its phase: kind 1, per-phase bit 8, phase bit 32.
    constexpr qint32 kPerPhaseDipOfL1 = 1 + 8 + 32;
    result.perPhaseVoltageEvents = point.event().checkedEventValueTypes(0).contains(
        Vtl15CmgValueMacroType(MTVoltage, MeasureChannel_L1N, kPerPhaseDipOfL1));
    const Vtl15CestA1SchemaSettingsAdapter adapter(point);
    if (r26)
        result.columns = Vtl15CmimR26Schema(adapter, kUserRecord).columnDescriptions().columns();
    else if (newHeader) {
        result.columns =
            Vtl15CmimR35SchemaSeparate(adapter, kUserRecord).columnDescriptions().columns();
        if (point.general().isEn50160())
            result.normColumns =
                Vtl15CmimR35SchemaSeparate(adapter, kNormRecord).columnDescriptions().columns();
        if (point.general().isEn50160() && point.general().isNormMicroinstallations())
            result.additionalColumns = Vtl15CmimR35SchemaSeparate(adapter, kAdditionalRecord)
                                           .columnDescriptions()
                                           .columns();
        // A norm's record that holds none of the point's measured columns (only the leading ones
        // of the block header, as the R18 line's configuration gives it) is not kept: the point
        // records the user's aggregation only.
        const auto measures = [](const QVector<Vtl15SmstColumnDescription>& columns) {
            return std::any_of(columns.begin(), columns.end(), [](const auto& column) {
                return column.valueType().measureType() < kFirstLeadingMeasureType;
            });
        };
        if (!measures(result.normColumns)) {
            result.normColumns.clear();
            result.additionalColumns.clear();
        }
    } else if (isR18Line(model))
        result.columns = Vtl15CmimR18Schema(adapter, kUserRecord).columnDescriptions().columns();
    else
        result.columns = Vtl15CmimR35Schema(adapter, kUserRecord).columnDescriptions().columns();
    return result;
}

double SimAggregatePayload::value(const Vtl15::Vtl15SmstColumnDescription& column,
                                  const SimRecordingSignal& signal, qint64 fromMs, qint64 toMs)
{
    using namespace Vtl15;
    const Vtl15CmgValueType& type = column.valueType();
    const int channel = int(type.channel());
    switch (int(type.measureType())) {
    case MTVoltage:
        if (channel < MeasureChannel_L1N || channel > MeasureChannel_L3N)
            return 0.0;
        if (type.value() == Vtl15CmgValueType::kValueMinimum)
            return signal.minVoltsRms(channel, fromMs, toMs);
        if (type.value() == Vtl15CmgValueType::kValueMaximum)
            return signal.maxVoltsRms(channel, fromMs, toMs);
        return signal.meanVoltsRms(channel, fromMs, toMs);
    case MTCurrent:
        return channel >= MeasureChannel_L1 && channel <= MeasureChannel_L3
            ? SimRecordingSignal::kCurrentAmps
            : 0.0;
    case MTVoltageHarmonics: {
        // The fundamental carries the phase's RMS (the norm's harmonics are relative to it), the
        // third harmonic its share of it.
        if (channel < MeasureChannel_L1N || channel > MeasureChannel_L3N)
            return 0.0;
        const double fundamental = signal.meanVoltsRms(channel, fromMs, toMs);
        if (type.harmonicOrder() == 1)
            return fundamental;
        return type.harmonicOrder() == 3
            ? fundamental * SimRecordingSignal::kVoltageThirdHarmonicPercent / 100.0
            : 0.0;
    }
    case MTVoltageInterharmonics:
        // Every order the same small share of the phase's fundamental.
        return channel >= MeasureChannel_L1N && channel <= MeasureChannel_L3N
            ? signal.meanVoltsRms(channel, fromMs, toMs) * SimRecordingSignal::kInterharmonicPercent
                / 100.0
            : 0.0;
    case MTCurrentInterharmonics:
        return channel >= MeasureChannel_L1 && channel <= MeasureChannel_L3
            ? SimRecordingSignal::kCurrentAmps * SimRecordingSignal::kInterharmonicPercent / 100.0
            : 0.0;
    case MTVoltageTHD:
        return channel >= MeasureChannel_L1N && channel <= MeasureChannel_L3N
            ? SimRecordingSignal::kVoltageThirdHarmonicPercent
            : 0.0;
    case MTTDD:
        // The current of the pair the TDD is stored as: the phase's load current.
        return channel >= MeasureChannel_L1 && channel <= MeasureChannel_L3
            ? SimRecordingSignal::kCurrentAmps
            : 0.0;
    case MTCurrentHarmonics:
        return type.harmonicOrder() == 1 && channel >= MeasureChannel_L1
                && channel <= MeasureChannel_L3
            ? SimRecordingSignal::kCurrentAmps
            : 0.0;
    case MTVoltageSequenceComponentPositive: {
        // A balanced system: the positive sequence is the phases' mean, zero and negative
        // sequences (and so the unbalance) are 0.
        double sum = 0.0;
        for (int phase = 0; phase < SimRecordingSignal::kPhases; ++phase)
            sum += signal.meanVoltsRms(phase, fromMs, toMs);
        return sum / SimRecordingSignal::kPhases;
    }
    case MTVoltageFreq:
    case MTVoltageFreq10Sec: return SimRecordingSignal::kFrequencyHz;
    case MTPowerP:
    case MTPositivePowerP:
    case MTPowerP15Min:
    case kPositivePowerP15Min:
    case MTPowerQBudeanu:
    case MTPowerQIEEE1459:
    case MTPowerQ15Min: {
        // The undisturbed powers, of ten minutes or of the quarter hour alike: each phase's,
        // the three together on the total.
        const quint8 measure = quint8(type.measureType());
        const bool active = measure == MTPowerP || measure == MTPositivePowerP
            || measure == MTPowerP15Min || measure == kPositivePowerP15Min;
        const double phase = active ? SimRecordingSignal::activePowerWatts()
                                    : SimRecordingSignal::reactivePowerVars();
        if (channel >= MeasureChannel_L1 && channel <= MeasureChannel_L3)
            return phase;
        return channel == MeasureChannel_Total ? SimRecordingSignal::kPhases * phase : 0.0;
    }
    case MTEnergyPPositive:
        // The counters at the block's end: each phase's, and the three together on the total.
        if (channel >= MeasureChannel_L1 && channel <= MeasureChannel_L3)
            return signal.activeEnergyWh(toMs);
        return channel == MeasureChannel_Total
            ? SimRecordingSignal::kPhases * signal.activeEnergyWh(toMs)
            : 0.0;
    default: return 0.0;
    }
}

QByteArray SimAggregatePayload::payload(const QVector<Vtl15::Vtl15SmstColumnDescription>& columns,
                                        const SimRecordingSignal& signal, qint64 fromMs,
                                        qint64 toMs)
{
    using namespace Vtl15;
    QByteArray bytes;
    // The R26 records hold measure types from 230 on after the header's columns too.
    bool leading = true;
    for (const Vtl15SmstColumnDescription& column : columns) {
        leading = leading && quint8(column.valueType().measureType()) >= kFirstHeaderMeasure;
        if (leading)
            continue;
        const quint8 dataType = column.dataType();
        const int size = dataType >= DataType_Invalid ? 0 : storedSizeOf(dataType);
        QByteArray field(size, '\0');
        if (column.valueType().measureType() == MTVoltagePlt && toMs % kPltPeriodMs != 0) {
            // Plt is known at the end of each two hours only; the blocks between mark it absent.
            bytes += QByteArray(size, char(0xFF));
            continue;
        }
        qint64 from = fromMs;
        qint64 to = toMs;
        if (column.averaging() == kQuarterHourAveraging) {
            // A 10-minute block holds the quarter hour's values when the quarter hour ends
            // within it (at its end, or inside it as the header's flag tells); the blocks
            // without such an end mark them absent.
            to = SimRecordingWriter::quarterHourEndIn(fromMs, toMs);
            if (to < 0) {
                bytes += QByteArray(size, char(0xFF));
                continue;
            }
            from = to - SimRecordingWriter::kMsPerQuarterHour;
        }
        const double v = value(column, signal, from, to);
        const bool isFloat = dataType == DataType_Float32_Coef0
            || dataType == DataType_Float32_Coef1 || dataType == DataType_Float32;
        if (isFloat && size == 4) {
            const float f = float(v);
            std::memcpy(field.data(), &f, sizeof f);
        } else if (dataType == DataType_Int16xCoef1_Int16xCoef1 && size == 4) {
            // The distortion current first (none: the simulated currents carry no harmonics),
            // then the current it relates to.
            const double raw = std::round(v / coefficientStep(dataType));
            const double limit = std::numeric_limits<qint16>::max();
            const qint16 stored = qint16(std::max(-limit, std::min(limit, raw)));
            qToLittleEndian(qint16(0), reinterpret_cast<uchar*>(field.data()));
            qToLittleEndian(stored, reinterpret_cast<uchar*>(field.data() + 2));
        } else if (size > 0 && size == 2 * std::max(1, elementCountOf(dataType))) {
            const double step = coefficientStep(dataType);
            const double raw = std::round(v / step);
            const double limit = std::numeric_limits<qint16>::max();
            const qint16 stored = qint16(std::max(-limit, std::min(limit, raw)));
            for (int offset = 0; offset < size; offset += 2)
                qToLittleEndian(stored, reinterpret_cast<uchar*>(field.data() + offset));
        }
        bytes += field;
    }
    return bytes;
}

SimRecordingWriter::PqaPayload
SimAggregatePayload::writer(const QVector<Vtl15::Vtl15SmstColumnDescription>& columns)
{
    return [columns](const SimRecordingSignal& signal, qint64 fromMs, qint64 toMs) {
        return payload(columns, signal, fromMs, toMs);
    };
}

} // namespace Vtl
