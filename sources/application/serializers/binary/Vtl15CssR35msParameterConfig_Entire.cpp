#include "Vtl15CssR35msParameterConfig_Entire.h"

#include "BinaryLogging.h"
#include "R35GroupBytes.h"
#include "R35WordFields.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35ParameterConfig.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Word = quint16;
using Config = Vtl15CmsR35ParameterConfig;

// Bits 0 to 8, one switch or code each; bits 9 to 15 carry nothing.
const QVector<R35WordFields::Field<Config, Word>> kFields = {
    R35WordFields::bit<Word>(&Config::registerEvents, &Config::setRegisterEvents, 0x0001),
    R35WordFields::bit<Word>(&Config::logEventWaveforms, &Config::setLogEventWaveforms, 0x0002),
    R35WordFields::bit<Word>(&Config::logAverageWaveforms, &Config::setLogAverageWaveforms, 0x0004),
    R35WordFields::bit<Word>(&Config::thresholdValue, &Config::setThresholdValue, 0x0008),
    R35WordFields::bit<Word>(&Config::registerInstantaneous, &Config::setRegisterInstantaneous,
                             0x0010),
    R35WordFields::bit<Word>(&Config::registerAverage, &Config::setRegisterAverage, 0x0020),
    R35WordFields::bit<Word>(&Config::registerMaximum, &Config::setRegisterMaximum, 0x0040),
    R35WordFields::bit<Word>(&Config::registerMinimum, &Config::setRegisterMinimum, 0x0080),
    R35WordFields::bit<Word>(&Config::measurementBase, &Config::setMeasurementBase, 0x0100),
};

} // namespace

Vtl15CssR35msParameterConfig_Entire::Vtl15CssR35msParameterConfig_Entire(
    Vtl15CmsR35ParameterConfig* record)
    : m_record(record)
{
}

Vtl15CssR35msParameterConfig_Entire::~Vtl15CssR35msParameterConfig_Entire() = default;

Status Vtl15CssR35msParameterConfig_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Word word = 0;
    if (!R35WordFields::encode(kFields, *m_record, word)) {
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
        qCDebug(lcSerializersBinary) << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Word word = 0;
    R35GroupBytes::readUInt16(input, 0, word);
    Vtl15CmsR35ParameterConfig read = *m_record;
    if (!R35WordFields::decode(kFields, word, read))
        return Status_ArgumentInvalid;
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
