#include "Vtl15CssR35msParameterConfig_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmsR35ParameterConfig.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using BoolCodes = Vtl15CmgMap<bool, quint16>;
using EnumCodes = Vtl15CmgMap<quint8, quint16>;

const BoolCodes registerEventsCodes = BoolCodes()
    << qMakePair(false, quint16(0)) << qMakePair(true, quint16(0x0001));
const BoolCodes logEventWaveformsCodes = BoolCodes()
    << qMakePair(false, quint16(0)) << qMakePair(true, quint16(0x0002));
const BoolCodes logAverageWaveformsCodes = BoolCodes()
    << qMakePair(false, quint16(0)) << qMakePair(true, quint16(0x0004));
const EnumCodes thresholdValueCodes = EnumCodes()
    << qMakePair(quint8(0), quint16(0)) << qMakePair(quint8(1), quint16(0x0008));
const BoolCodes registerInstantaneousCodes = BoolCodes()
    << qMakePair(false, quint16(0)) << qMakePair(true, quint16(0x0010));
const BoolCodes registerAverageCodes = BoolCodes()
    << qMakePair(false, quint16(0)) << qMakePair(true, quint16(0x0020));
const BoolCodes registerMaximumCodes = BoolCodes()
    << qMakePair(false, quint16(0)) << qMakePair(true, quint16(0x0040));
const BoolCodes registerMinimumCodes = BoolCodes()
    << qMakePair(false, quint16(0)) << qMakePair(true, quint16(0x0080));
const EnumCodes measurementBaseCodes = EnumCodes()
    << qMakePair(quint8(0), quint16(0)) << qMakePair(quint8(1), quint16(0x0100));

// ORs the code of key into word; a key without a row fails.
template <typename K>
bool addCode(const Vtl15CmgMap<K, quint16>& table, K key, quint16& word)
{
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return false;
    word |= it.value();
    return true;
}

// The first key, ascending, whose code equals the word masked with the table's bit.
template <typename K>
bool keyOf(const Vtl15CmgMap<K, quint16>& table, quint16 word, K& key)
{
    quint16 mask = 0;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        mask |= it.value();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == (word & mask)) {
            key = it.key();
            return true;
        }
    }
    return false;
}

} // namespace

Vtl15CssR35msParameterConfig_Entire::Vtl15CssR35msParameterConfig_Entire(
    Vtl15CmsR35ParameterConfig* record)
    : m_record(record)
{
}

Vtl15CssR35msParameterConfig_Entire::~Vtl15CssR35msParameterConfig_Entire() = default;

Status Vtl15CssR35msParameterConfig_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    const Vtl15CmsR35ParameterConfig& c = *m_record;
    quint16 word = 0;
    const bool ok = addCode(registerEventsCodes, c.registerEvents(), word)
        && addCode(logEventWaveformsCodes, c.logEventWaveforms(), word)
        && addCode(logAverageWaveformsCodes, c.logAverageWaveforms(), word)
        && addCode(thresholdValueCodes, c.thresholdValue(), word)
        && addCode(registerInstantaneousCodes, c.registerInstantaneous(), word)
        && addCode(registerAverageCodes, c.registerAverage(), word)
        && addCode(registerMaximumCodes, c.registerMaximum(), word)
        && addCode(registerMinimumCodes, c.registerMinimum(), word)
        && addCode(measurementBaseCodes, c.measurementBase(), word);
    if (!ok) {
        qWarning() << "Invalid parameter configuration value. Status:"
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    R35GroupBytes::appendUInt16(bytes, word);
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msParameterConfig_Entire::deserialize(const QByteArray& input)
{
    if (input.size() < kSizeBytes) {
        qDebug() << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    quint16 word = 0;
    R35GroupBytes::readUInt16(input, 0, word);
    bool b = false;
    quint8 e = 0;
    Vtl15CmsR35ParameterConfig c = *m_record;
    bool ok = keyOf(registerEventsCodes, word, b);
    c.setRegisterEvents(b);
    ok = ok && keyOf(logEventWaveformsCodes, word, b);
    c.setLogEventWaveforms(b);
    ok = ok && keyOf(logAverageWaveformsCodes, word, b);
    c.setLogAverageWaveforms(b);
    ok = ok && keyOf(thresholdValueCodes, word, e);
    c.setThresholdValue(e);
    ok = ok && keyOf(registerInstantaneousCodes, word, b);
    c.setRegisterInstantaneous(b);
    ok = ok && keyOf(registerAverageCodes, word, b);
    c.setRegisterAverage(b);
    ok = ok && keyOf(registerMaximumCodes, word, b);
    c.setRegisterMaximum(b);
    ok = ok && keyOf(registerMinimumCodes, word, b);
    c.setRegisterMinimum(b);
    ok = ok && keyOf(measurementBaseCodes, word, e);
    c.setMeasurementBase(e);
    if (!ok)
        return Status_ArgumentInvalid;
    *m_record = c;
    return Status_Ok;
}

} // namespace Vtl15
