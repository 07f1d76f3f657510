/*
 * Presents a set of available value types as an indexed row of buttons, with their check states
 * and present values. The available keys, the selected keys and the data are observed values owned
 * elsewhere; their changes are passed on as signals, and each query reads them afresh. An index
 * means a place in the sorted available keys, so buttonData and toggle both sort in the same way
 * before they use it. Values pass through presentValue, which redirects some channels and turns
 * harmonics into percentages. The colour functions at the end are independent of the model.
 */
#include "ZulCmlValueTypeData.h"

#include "Vtl15CmgMap.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QVector>

#include <algorithm>
#include <cmath>

namespace Zul {

namespace {

using Vtl15::Vtl15CmgValueType;

constexpr quint8 kSinglePhase = 1;
constexpr double kPercent = 100.0;

using ChannelSet = QVector<quint8>;

// The channels whose frequency is read from the total channel, by mains system.
const Vtl15::Vtl15CmgMap<quint8, ChannelSet>& frequencyChannels()
{
    // The total channel itself is in none of these sets, so a frequency asked for on it is looked
    // up directly.
    static const ChannelSet three{Vtl15::MeasureChannel_L1, Vtl15::MeasureChannel_L2,
                                  Vtl15::MeasureChannel_L3};
    static const auto table = Vtl15::Vtl15CmgMap<quint8, ChannelSet>()
        << qMakePair(quint8(1), ChannelSet{Vtl15::MeasureChannel_L1})
        << qMakePair(quint8(2), ChannelSet{Vtl15::MeasureChannel_L1, Vtl15::MeasureChannel_L2})
        << qMakePair(quint8(3), three) << qMakePair(quint8(4), three) << qMakePair(quint8(6), three)
        << qMakePair(quint8(8), three) << qMakePair(quint8(9), three)
        << qMakePair(quint8(10), three) << qMakePair(quint8(11), three)
        << qMakePair(quint8(12), three);
    return table;
}

const Vtl15::Vtl15CmgMap<int, QColor>& conductorColors()
{
    static const auto table = Vtl15::Vtl15CmgMap<int, QColor>()
        << qMakePair(0, QColor(1, 1, 1)) << qMakePair(1, QColor(1, 1, 158))
        << qMakePair(2, QColor(128, 63, 1)) << qMakePair(3, QColor(0, 64, 1))
        << qMakePair(4, QColor(3, 129, 3)) << qMakePair(5, QColor(90, 90, 90))
        << qMakePair(6, QColor(1, 127, 252)) << qMakePair(7, QColor(2, 220, 2))
        << qMakePair(8, QColor(191, 191, 191)) << qMakePair(9, QColor(251, 127, 1))
        << qMakePair(10, QColor(127, 0, 63)) << qMakePair(11, QColor(252, 2, 1))
        << qMakePair(12, QColor(255, 216, 0));
    return table;
}

// A value type without an entry yields NaN and no overload, and the NaN carries through the
// percentage arithmetic in presentValue.
ValueEntry lookUp(const ValueTypeData& data, const Vtl15CmgValueType& valueType)
{
    const auto found = data.values.find(valueType);
    return found != data.values.end() ? found->second : ValueEntry();
}

Vtl15CmgValueType withChannel(Vtl15CmgValueType valueType, quint8 channel)
{
    valueType.setChannel(channel);
    return valueType;
}

// The four harmonic types qualify whatever the reference; DC voltage does so unless the reference
// is kHarmonicReferenceNone, in which case presentValue returns its entry unchanged.
bool isRelativeHarmonic(quint8 measureType, quint8 harmonicReference)
{
    switch (measureType) {
    case Vtl15::MTVoltageHarmonics:
    case Vtl15::MTCurrentHarmonics:
    case Vtl15::MTPHarmonics:
    case Vtl15::MTQHarmonics: return true;
    case Vtl15::MTVoltageDC: return harmonicReference != ValueTypeData::kHarmonicReferenceNone;
    default: return false;
    }
}

} // namespace

// Each pointer may be null: it then gets no subscription, and the methods below treat it as empty,
// unselected or without data. The pointers are kept and read later, so the observed values must
// outlive the model.
ZulCmlValueTypeData::ZulCmlValueTypeData(ObservableKeys* available, ObservableKeys* selected,
                                         ObservableData* data, QObject* parent)
    : ZulImvValueType(parent)
    , m_available(available)
    , m_selected(selected)
    , m_data(data)
{
    if (m_available)
        m_availableSubscription = std::make_unique<ObservableKeys::Subscription>(
            *m_available,
            [this](const ValueTypeKeys&) { emit signalAvailableValueTypesChagned(); });
    if (m_selected)
        m_selectedSubscription = std::make_unique<ObservableKeys::Subscription>(
            *m_selected, [this](const ValueTypeKeys&) { emit signalSelectedValueTypesChanged(); });
    if (m_data)
        m_dataSubscription = std::make_unique<ObservableData::Subscription>(
            *m_data, [this](const ValueTypeData&) { emit signalDataChanged(); });
}

ZulCmlValueTypeData::~ZulCmlValueTypeData() = default;

int ZulCmlValueTypeData::count() const
{
    return m_available ? m_available->value().size() : 0;
}

QList<ValueTypeKey> ZulCmlValueTypeData::sortedValueTypes(const ValueTypeKeys& keys) const
{
    // Measure type and channel first; the rest of the key only breaks ties, so that a button
    // keeps its place (and its curve colour) however the set was built.
    QList<ValueTypeKey> sorted = keys.values();
    const ValueTypeOrder order;
    std::sort(sorted.begin(), sorted.end(), [&order](const ValueTypeKey& a, const ValueTypeKey& b) {
        // The order only tells "less", so it is asked both ways; when neither side is less the
        // value types are equal and the averaging code decides. Two keys of a set cannot tie on
        // that as well.
        if (order(a.valueType, b.valueType))
            return true;
        if (order(b.valueType, a.valueType))
            return false;
        return a.averaging < b.averaging;
    });
    return sorted;
}

int ZulCmlValueTypeData::checkState(const ValueTypeKey& key) const
{
    return m_selected && m_selected->value().contains(key) ? ValueTypeButtonData::kChecked
                                                           : ValueTypeButtonData::kUnchecked;
}

ValueTypeButtonData ZulCmlValueTypeData::buttonData(int index) const
{
    ValueTypeButtonData record;
    // An index out of range gives the default record, unchecked and with NaN as its value. As
    // count() is 0 without an available set, this test also guards the dereference below.
    if (index < 0 || index >= count())
        return record;
    const ValueTypeKey key = sortedValueTypes(m_available->value()).at(index);
    record.valueType = key.valueType;
    record.averaging = key.averaging;
    record.checkState = checkState(key);
    record.visible = 1;
    if (m_data) {
        const ValueEntry entry = presentValue(m_data->value(), key.valueType);
        record.presentValue = entry.value;
        record.overloaded = entry.overloaded;
        record.mainsSystem = m_data->value().mainsSystem;
    }
    record.showUnit = true;
    return record;
}

void ZulCmlValueTypeData::toggle(int index)
{
    if (!m_selected || index < 0 || index >= count())
        return;
    const ValueTypeKey key = sortedValueTypes(m_available->value()).at(index);
    // The change is made on a copy and handed back through set() at the end, so observers do not
    // see a half-changed set.
    ValueTypeKeys keys = m_selected->value();
    // The last selected key cannot be switched off: with one key selected, toggling it returns
    // without a call to set(), while toggling another key adds it.
    if (!keys.contains(key))
        keys.insert(key);
    else if (keys.size() > 1)
        keys.remove(key);
    else
        return;
    m_selected->set(keys);
}

ValueEntry ZulCmlValueTypeData::presentValue(const ValueTypeData& data,
                                             const Vtl15CmgValueType& valueType)
{
    const quint8 type = valueType.measureType();
    const quint8 channel = valueType.channel();
    // Comes before the single-phase rule, which would send a frequency on the total channel to
    // L1N. With mains system 1, the frequency of L1 is read from the total channel and that of L2
    // from its own.
    if (type == Vtl15::MTVoltageFreq) {
        const ChannelSet channels = frequencyChannels().value(data.mainsSystem);
        if (channels.contains(channel))
            return lookUp(data, withChannel(valueType, Vtl15::MeasureChannel_Total));
        return lookUp(data, valueType);
    }
    if (data.mainsSystem == kSinglePhase && channel == Vtl15::MeasureChannel_Total)
        return lookUp(data, withChannel(valueType, Vtl15::MeasureChannel_L1N));
    if (isRelativeHarmonic(type, data.harmonicReference)) {
        // The reference is the entry of order 1 on the same channel with the same value code. DC
        // voltage has no such entry under its own measure type and is therefore related to the
        // voltage harmonics.
        Vtl15CmgValueType fundamental(type == Vtl15::MTVoltageDC ? quint8(Vtl15::MTVoltageHarmonics)
                                                                 : type,
                                      channel, valueType.value(), 1);
        double x = lookUp(data, valueType).value;
        // A harmonic of 11.5 on a fundamental of 230 gives 5, and the fundamental itself gives
        // 100. If the fundamental is missing, its NaN makes the result NaN.
        if (data.absolute == 0)
            x = x * kPercent / lookUp(data, fundamental).value;
        return ValueEntry{x, false};
    }
    // A distortion is a ratio with no absolute quantity behind it, so with absolute display it
    // gives the empty entry.
    if ((type == Vtl15::MTVoltageTHD || type == Vtl15::MTCurrentTHD) && data.absolute != 0)
        return ValueEntry();
    return lookUp(data, valueType);
}

// A code outside 0 to 12 gives an invalid QColor, which callers can test with isValid().
QColor conductorColor(int code)
{
    return conductorColors().value(code, QColor());
}

const QVector<QColor>& timePlotSeriesColors()
{
    static const QVector<QColor> colors = [] {
        QVector<QColor> list;
        // The sequence matters, because TimePlot::curveColors removes entries by position from its
        // copy. With one current channel, positions 1 to 3 (codes 5, 9 and 2) go, and code 10 is
        // followed directly by 11, 6, 4 and 7.
        for (int code : {10, 5, 9, 2, 11, 6, 4, 7})
            list << conductorColor(code);
        return list;
    }();
    return colors;
}

} // namespace Zul
