#include "Vtl15CssR35msConfigurationFlags_Entire.h"

#include "BinaryLogging.h"
#include "R35ConfigurationFlagsWord.h"
#include "R35GroupBytes.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35ConfigurationFlags.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Word = quint16;

// Layouts 1 to 3: GOST travels as the Polish code and reads back as Polish.
const R35ConfigurationFlagsWord::Layout<Word> kLayout = {
    Vtl15CmgMap<RegistrationStandardMode, Word>()
        << qMakePair(RegistrationStandardMode::Disabled, Word(0))
        << qMakePair(RegistrationStandardMode::EN50160, Word(1))
        << qMakePair(RegistrationStandardMode::Polish, Word(2))
        << qMakePair(RegistrationStandardMode::GOST, Word(2)),
    R35ConfigurationFlagsWord::commonFields<Word>(0x0200, 0x0400, 0x0800, 0x1000)};

} // namespace

Vtl15CssR35msConfigurationFlags_Entire::Vtl15CssR35msConfigurationFlags_Entire(
    Vtl15CmsR35ConfigurationFlags* record)
    : m_record(record)
{
}

Vtl15CssR35msConfigurationFlags_Entire::~Vtl15CssR35msConfigurationFlags_Entire() = default;

Status Vtl15CssR35msConfigurationFlags_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Word word = 0;
    if (!R35ConfigurationFlagsWord::encode(kLayout, *m_record, word)) {
        qWarning() << "Invalid configuration flags value. Status:"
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

Status Vtl15CssR35msConfigurationFlags_Entire::deserialize(const QByteArray& input)
{
    if (input.size() < kSizeBytes) {
        qCDebug(lcSerializersBinary) << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Word word = 0;
    R35GroupBytes::readUInt16(input, 0, word);
    Vtl15CmsR35ConfigurationFlags read = *m_record;
    if (!R35ConfigurationFlagsWord::decode(kLayout, word, read)) {
        qWarning() << "Invalid configuration flags word:" << word
                   << "Status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
