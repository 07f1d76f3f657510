/*
 * Turns measured values and their types into texts and column titles for the exported tables. The
 * measure type selects a row of a format table, which names a formatter for the display form, one
 * for the raw form, and the prefix that divides display values. The constructor builds the
 * formatters and takes the voltage prefix from the opened recording; the power and energy prefixes
 * are handed in. Value division and unit letters draw on these same three codes. Times leave
 * through shifted(), which applies the table's time shift.
 */
#include "Vtl15CmaAggregatedDataBase.h"

#include "DisplayPrefixes.h"
#include "Vtl15CegControlSignalsFormater.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15CmgMap.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15ImaOpenedRecording.h"
#include "Vtl15MeasureUnits.h"

#include <QtCore/QDebug>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Vtl15 {

namespace {

constexpr double kNanosecondsPerHour = 3600.0 * 1e9;

// The ten number formatters: precision and mode.
struct FormatterRow
{
    int precision;
    int mode;
};

// The row order is fixed by the Formatter enumerators, which serve as indices; a row put in the
// middle would give the later enumerators the wrong format.
constexpr FormatterRow kFormatterRows[] = {
    {Vtl15CegTextFormater::kShortestPrecision, 3}, // F0 shortest exact decimal
    {6, 6},                                        // F1 exponent form
    {4, 3},                                        // F2 4 significant digits
    {5, 3},                                        // F3 5 significant digits
    {4, 4},                                        // F4 4 digits
    {5, 4},                                        // F5 5 digits
    {0, 5},                                        // F6 fixed, 0 decimals
    {1, 5},                                        // F7 fixed, 1 decimal
    {2, 5},                                        // F8 fixed, 2 decimals
    {3, 5},                                        // F9 fixed, 3 decimals
};

// NoFormat lies outside the formatter list and must be tested for before any lookup there.
enum Formatter : qint8 {
    NoFormat = -1,
    F0 = 0,
    F3 = 3,
    F4 = 4,
    F5 = 5,
    F6 = 6,
    F7 = 7,
    F8 = 8,
    F9 = 9
};

// What a display value is divided by before it is written.
enum class Scale : quint8 {
    None,
    Nominal,
    Power,
    Energy
};

// A default-constructed entry holds NoFormat in both forms, which formatValue() answers with a
// warning and an empty text.
struct ValueFormat
{
    Formatter display = NoFormat;
    Scale scale = Scale::None;
    Formatter raw = NoFormat;
};

// Both ends belong to the range: {2, 4} covers the types 2, 3 and 4, and {17, 17} just one.
struct TypeRange
{
    int first;
    int last;
};

struct FormatRow
{
    QVector<TypeRange> types;
    ValueFormat format;
};

using FormatTable = Vtl15CmgMap<quint8, ValueFormat>;

// The formats of the measure types; 15, 16, 29 and 30 as they are outside the digit-limited mode.
const FormatTable& formatOfType()
{
    // Built on the first call and shared by later ones; the ranges are spread into one entry per
    // type so that a lookup needs just the type.
    static const FormatTable table = [] {
        const QVector<FormatRow> rows = {
            {{{0, 0}, {20, 20}, {33, 34}, {202, 202}, {228, 229}, {234, 234}, {245, 247}},
             {F5, Scale::Nominal, F3}},
            {{{1, 1}, {21, 21}, {249, 251}}, {F4, Scale::None, F3}},
            {{{2, 4},
              {9, 11},
              {22, 28},
              {31, 32},
              {45, 45},
              {51, 51},
              {203, 205},
              {209, 216},
              {235, 235},
              {239, 239},
              {248, 248},
              {252, 252}},
             {F8, Scale::None, F8}},
            {{{5, 8}, {18, 19}, {112, 115}, {128, 129}, {196, 196}, {236, 238}, {242, 243}},
             {F4, Scale::Power, F0}},
            {{{12, 14}, {46, 46}, {195, 195}, {206, 208}, {217, 222}, {240, 241}},
             {F4, Scale::Energy, F0}},
            {{{15, 16}, {29, 30}}, {F8, Scale::None, F8}},
            {{{17, 17}}, {F9, Scale::None, F9}},
            {{{36, 36}}, {F7, Scale::None, F7}},
            // The calculated THD of current is exported as the measured one is.
            {{{197, 197}}, {F8, Scale::None, F8}},
            {{{231, 231}, {254, 254}}, {F6, Scale::None, F6}},
        };
        FormatTable result;
        for (const FormatRow& row : rows) {
            for (const TypeRange& range : row.types) {
                // The counter is an int, so a range ending at 255 would still finish; a quint8
                // would wrap to 0.
                for (int type = range.first; type <= range.last; ++type)
                    result << qMakePair(quint8(type), row.format);
            }
        }
        return result;
    }();
    return table;
}

// The harmonic and interharmonic quantities in the digit-limited mode.
const FormatTable& digitLimitedFormatOfType()
{
    // An entry here takes the place of the same type's entry in formatOfType(); types without one
    // keep their usual format in this mode too.
    static const FormatTable table = FormatTable()
        << qMakePair(quint8(15), ValueFormat{F5, Scale::Nominal, F3})
        << qMakePair(quint8(16), ValueFormat{F4, Scale::None, F3})
        << qMakePair(quint8(29), ValueFormat{F5, Scale::Nominal, F3})
        << qMakePair(quint8(30), ValueFormat{F4, Scale::None, F3});
    return table;
}

// The quantity code whose aggregation the check of an interharmonic type asks for.
const Vtl15CmgMap<quint8, quint8>& aggregationCheckCode()
{
    // Type 29 depends on the recording of 15, and type 30 on that of 16. Types without an entry
    // are not checked.
    static const Vtl15CmgMap<quint8, quint8> table = Vtl15CmgMap<quint8, quint8>()
        << qMakePair(quint8(29), quint8(15)) << qMakePair(quint8(30), quint8(16));
    return table;
}

int currentNominalPrefixCode()
{
    const Vtl15ImaOpenedRecording* recording = Vtl15ImaOpenedRecording::installed();
    // Without an opened recording voltages are written undivided. The table keeps the code it got
    // at construction, even if another recording is opened later.
    return recording ? nominalVoltagePrefixCode(recording->prefixVoltage()) : 0;
}

bool aggregationRecorded(quint8 quantityCode)
{
    const Vtl15ImaOpenedRecording* recording = Vtl15ImaOpenedRecording::installed();
    // With no recording to ask, the quantity counts as recorded, so its values are not blanked.
    return !recording || recording->recordsAggregation(quantityCode);
}

} // namespace

Vtl15CmaAggregatedDataBase::Vtl15CmaAggregatedDataBase(std::shared_ptr<Vtl15IestTableReader> reader,
                                                       qint64 timeShift, int timeShiftMode,
                                                       int subscriptIndex, int powerPrefixCode,
                                                       int energyPrefixCode, bool digitLimitedMode,
                                                       bool removeGroupSeparators,
                                                       bool aggregationCheck, QObject* parent)
    : Vtl15ImaData(parent)
    , m_reader(std::move(reader))
    , m_timeShift(timeShift)
    , m_timeShiftMode(timeShiftMode)
    , m_subscriptIndex(subscriptIndex)
    , m_powerPrefixCode(powerPrefixCode)
    , m_energyPrefixCode(energyPrefixCode)
    , m_digitLimitedMode(digitLimitedMode)
    , m_aggregationCheck(aggregationCheck)
    , m_nominalPrefixCode(currentNominalPrefixCode())
{
    // Appended in table order, so that a Formatter value is the index of its formatter in
    // m_formatters.
    for (const FormatterRow& row : kFormatterRows) {
        m_formatters.append(Vtl15CegTextFormater(QString(), QString(), row.precision, row.mode,
                                                 removeGroupSeparators));
    }
}

Vtl15CmaAggregatedDataBase::~Vtl15CmaAggregatedDataBase() = default;

QString Vtl15CmaAggregatedDataBase::formatDisplayValue(const Vtl15CmgValueTypeWithUnit& valueType,
                                                       float value) const
{
    return formatValue(valueType, value, false);
}

QString Vtl15CmaAggregatedDataBase::formatRawValue(const Vtl15CmgValueTypeWithUnit& valueType,
                                                   float value) const
{
    return formatValue(valueType, value, true);
}

QString Vtl15CmaAggregatedDataBase::formatValue(const Vtl15CmgValueTypeWithUnit& valueType,
                                                float value, bool raw) const
{
    const quint8 type = quint8(valueType.valueType().measureType());
    // The mode alone is not enough: the limited table holds just four types, and the rest must
    // still come from the general one.
    const FormatTable& formats = m_digitLimitedMode && digitLimitedFormatOfType().contains(type)
        ? digitLimitedFormatOfType()
        : formatOfType();
    const ValueFormat format = formats.value(type);
    const Formatter formatter = raw ? format.raw : format.display;
    // Has to come before m_formatters.at(), for which -1 is not a valid index.
    if (formatter == NoFormat) {
        qWarning() << (raw ? "unknowk measure type" : "unknown measure type");
        return QString();
    }
    // A value whose underlying quantity was not aggregated is replaced by NaN rather than dropped,
    // so the formatter still writes the cell. This holds for the raw form too.
    if (m_aggregationCheck && aggregationCheckCode().contains(type)
        && !aggregationRecorded(aggregationCheckCode().value(type))) {
        value = std::numeric_limits<float>::quiet_NaN();
    }
    // Raw values skip the division. In the display form a voltage of 110500 with prefix code 1 is
    // divided by 1000 and written from 110.5.
    if (!raw) {
        switch (format.scale) {
        case Scale::Nominal:
            value = float(value / displayPrefixDivisor(m_nominalPrefixCode));
            break;
        case Scale::Power: value = float(value / displayPrefixDivisor(m_powerPrefixCode)); break;
        case Scale::Energy: value = float(value / displayPrefixDivisor(m_energyPrefixCode)); break;
        case Scale::None: break;
        }
    }
    return m_formatters.at(formatter).formatValue(value);
}

QString Vtl15CmaAggregatedDataBase::unitText(const Vtl15CmgValueTypeWithUnit& valueType,
                                             int unitMode) const
{
    // Series with a shown-unit code are titled in that unit; the others in their quantity's unit.
    const qint32 shownUnit = valueType.unit();
    // Only the codes 0 to 5 count as a shown unit; any other value, negative ones included, falls
    // back to the quantity's own unit.
    const MeasureUnitKey key = shownUnit >= 0 && shownUnit <= 5
        ? Vtl15CegValueTypeUnit::makeValueTypeUnit(valueType)
        : Vtl15CegValueTypeUnit::unitOf(valueType.valueType(), false);
    const QString symbol = unitSymbolOf(key);
    // An empty symbol returns here, before a prefix letter could be put in front of nothing;
    // columnTitle() then writes "[---]".
    if (symbol.isEmpty() || unitMode == kUnitWithoutPrefix)
        return symbol;
    // These groups pair units with prefix codes as the Scale cases in formatValue() pair values
    // with them. Changing one side alone would give titles whose letter does not fit the numbers
    // below.
    switch (key.code()) {
    case MeasureUnitKey::Unit_Volt: return displayPrefixLetter(m_nominalPrefixCode) + symbol;
    case MeasureUnitKey::Unit_VoltAmpere:
    case MeasureUnitKey::Unit_Watt:
    case MeasureUnitKey::Unit_Var: return displayPrefixLetter(m_powerPrefixCode) + symbol;
    case MeasureUnitKey::Unit_VoltAmpereHour:
    case MeasureUnitKey::Unit_WattHour:
    case MeasureUnitKey::Unit_VarHour: return displayPrefixLetter(m_energyPrefixCode) + symbol;
    default: return symbol;
    }
}

QString Vtl15CmaAggregatedDataBase::columnTitle(const Vtl15CmgValueTypeWithUnit& valueType,
                                                int nameStyle, int unitMode) const
{
    QString title = Vtl15CegValueTypeNamer::name(valueType.valueType(), nameStyle);
    // A name without the placeholder gets no unit at all, not even the empty brackets.
    if (title.contains(QLatin1String("%1"))) {
        const QString unit = unitText(valueType, unitMode);
        const QString bracketed =
            unit.isEmpty() ? QStringLiteral("[---]") : QLatin1Char('[') + unit + QLatin1Char(']');
        title.replace(QLatin1String("%1"), bracketed);
    }
    const QString placeholder = Vtl15CegValueTypeNamer::methodPlaceholder();
    if (title.contains(placeholder)) {
        // Index 0 names the reactive powers of the Budeanu method, any other the IEEE one.
        title = Vtl15CegValueTypeNamer::insertMethodSubscript(title, m_subscriptIndex != 0, false);
    }
    // Comes last, so that it receives the title with unit and subscript already filled in.
    controlSignals().appendFrequency(quint8(valueType.valueType().measureType()), title,
                                     outputStyle());
    return title;
}

QString Vtl15CmaAggregatedDataBase::timeZoneSuffix() const
{
    QString suffix = QStringLiteral(" (UTC");
    if (m_timeShiftMode != 0) {
        // The size is taken without its sign, which is written separately: a shift of -12.6e12 ns
        // divided by 3.6e12 gives 3.5, written as "-3.5".
        const double hours = std::fabs(double(m_timeShift)) / kNanosecondsPerHour;
        suffix +=
            (m_timeShift > 0 ? QLatin1Char('+') : QLatin1Char('-')) + QString::number(hours, 'g');
    }
    return suffix + QLatin1Char(')');
}

Vtl15CmtDateTime Vtl15CmaAggregatedDataBase::shifted(Vtl15CmtDateTime t) const
{
    // Adding the shift to an invalid time could produce a number that passes for a real one.
    if (!t.isValid())
        return t;
    // The sum is formed in signed arithmetic because the shift may be negative: 10 with a shift of
    // -3 gives 7.
    return Vtl15CmtDateTime(quint64(qint64(t.nanoseconds()) + m_timeShift));
}

Vtl15CmtDateTimeRange Vtl15CmaAggregatedDataBase::dateTimeRange() const
{
    if (!m_reader)
        return Vtl15CmtDateTimeRange();
    const Vtl15CmtDateTimeRange range = m_reader->range();
    Vtl15CmtDateTime begin = shifted(range.begin());
    const Vtl15CmtDateTime end = shifted(range.end());
    // Keeps the range in order: a begin of 100 and an end of 90 become 90 to 90.
    if (end < begin)
        begin = end;
    return Vtl15CmtDateTimeRange(begin, end);
}

} // namespace Vtl15
