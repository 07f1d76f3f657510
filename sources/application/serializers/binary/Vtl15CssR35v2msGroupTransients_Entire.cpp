#include "Vtl15CssR35v2msGroupTransients_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmsR35GroupTransients.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<int, quint8> transientSamplingFrequencyCodes = Vtl15CmgMap<int, quint8>()
    << qMakePair(0, quint8(0)) << qMakePair(1, quint8(1)) << qMakePair(2, quint8(2))
    << qMakePair(3, quint8(3)) << qMakePair(4, quint8(4));
const Vtl15CmgMap<quint8, quint8> transientMethodCodes = Vtl15CmgMap<quint8, quint8>()
    << qMakePair(quint8(0), quint8(0)) << qMakePair(quint8(1), quint8(1));

template <typename K>
Status appendCode(QByteArray& bytes, const Vtl15CmgMap<K, quint8>& table, K key)
{
    const auto it = table.constFind(key);
    if (it == table.constEnd()) {
        qWarning() << "Invalid transients setting:" << key
                   << "Status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    R35GroupBytes::appendUInt8(bytes, it.value());
    return Status_Ok;
}

// The first key, ascending, with the code at offset.
template <typename K>
Status readCode(const QByteArray& input, int offset, const Vtl15CmgMap<K, quint8>& table, K& key)
{
    quint8 code = 0;
    const Status status = R35GroupBytes::readUInt8(input, offset, code);
    if (status != Status_Ok)
        return status;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == code) {
            key = it.key();
            return Status_Ok;
        }
    }
    qWarning() << "Invalid transients code:" << code
               << "Status:" << statusToString(Status_ArgumentInvalid);
    return Status_ArgumentInvalid;
}

} // namespace

Vtl15CssR35v2msGroupTransients_Entire::Vtl15CssR35v2msGroupTransients_Entire(
    Vtl15CmsR35GroupTransients* record)
    : m_record(record)
{
}

Vtl15CssR35v2msGroupTransients_Entire::~Vtl15CssR35v2msGroupTransients_Entire() = default;

Status Vtl15CssR35v2msGroupTransients_Entire::serialize(QByteArray& output)
{
    return R35GroupBytes::writeGroup(m_record, kSizeBytes, output, [&](QByteArray& bytes) {
        Status status = Status_Ok;
        if (status == Status_Ok)
            status =
                appendCode(bytes, transientSamplingFrequencyCodes, m_record->samplingFrequency());
        if (status == Status_Ok)
            status = appendCode(bytes, transientMethodCodes, m_record->detectionMethod());
        if (status == Status_Ok)
            status = R35GroupBytes::appendFloat(bytes, m_record->threshold());
        if (status == Status_Ok)
            R35GroupBytes::appendUInt32(bytes, m_record->periodBefore());
        if (status == Status_Ok)
            R35GroupBytes::appendUInt32(bytes, m_record->periodAfter());
        return status;
    });
}

Status Vtl15CssR35v2msGroupTransients_Entire::deserialize(const QByteArray& input)
{
    return R35GroupBytes::readGroup(m_record, kSizeBytes, input, [&] {
        Status status = Status_Ok;
        if (status == Status_Ok) {
            int value = 0;
            status = readCode(input, 2, transientSamplingFrequencyCodes, value);
            if (status == Status_Ok)
                m_record->setSamplingFrequency(value);
        }
        if (status == Status_Ok) {
            quint8 value = 0;
            status = readCode(input, 3, transientMethodCodes, value);
            if (status == Status_Ok)
                m_record->setDetectionMethod(value);
        }
        if (status == Status_Ok) {
            float value = 0.0f;
            status = R35GroupBytes::readFloat(input, 4, value);
            if (status == Status_Ok)
                m_record->setThreshold(value);
        }
        if (status == Status_Ok) {
            quint32 value = 0;
            status = R35GroupBytes::readUInt32(input, 8, value);
            if (status == Status_Ok)
                m_record->setPeriodBefore(value);
        }
        if (status == Status_Ok) {
            quint32 value = 0;
            status = R35GroupBytes::readUInt32(input, 12, value);
            if (status == Status_Ok)
                m_record->setPeriodAfter(value);
        }
        return status;
    });
}

} // namespace Vtl15
