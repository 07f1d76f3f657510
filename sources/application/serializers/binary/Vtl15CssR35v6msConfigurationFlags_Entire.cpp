#include "Vtl15CssR35v6msConfigurationFlags_Entire.h"

#include "BinaryLogging.h"
#include "R35ConfigurationFlagsWord.h"
#include "R35GroupBytes.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35ConfigurationFlags.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Word = quint32;

using Flags = Vtl15CmsR35ConfigurationFlags;

R35ConfigurationFlagsWord::Layout<Word> layoutV6()
{
    R35ConfigurationFlagsWord::Layout<Word> layout = {
        Vtl15CmgMap<RegistrationStandardMode, Word>()
            << qMakePair(RegistrationStandardMode::Disabled, Word(0))
            << qMakePair(RegistrationStandardMode::EN50160, Word(1))
            << qMakePair(RegistrationStandardMode::Polish, Word(2))
            << qMakePair(RegistrationStandardMode::GOST, Word(3)),
        R35ConfigurationFlagsWord::commonFields<Word>(0x02000000, 0x04000000, 0x08000000,
                                                      0x10000000)};
    layout.fields.append(
        {[](const Flags& r) { return int(r.aggregateVolDcP2P()); },
         [](Flags& r, int v) { r.setAggregateVolDcP2P(v != 0); },
         Vtl15CmgMap<int, Word>() << qMakePair(0, Word(0)) << qMakePair(1, Word(0x20000000))});
    layout.fields.append(
        {[](const Flags& r) { return int(r.phaseToPhaseMinmaxVoltage()); },
         [](Flags& r, int v) { r.setPhaseToPhaseMinmaxVoltage(v != 0); },
         Vtl15CmgMap<int, Word>() << qMakePair(0, Word(0)) << qMakePair(1, Word(0x40000000))});
    return layout;
}

// Layout 6 and later: the mode in the low byte, the 16-bit flags value in bits 8 to 23.
const R35ConfigurationFlagsWord::Layout<Word> kLayout = layoutV6();

} // namespace

Vtl15CssR35v6msConfigurationFlags_Entire::Vtl15CssR35v6msConfigurationFlags_Entire(
    Vtl15CmsR35ConfigurationFlags* record)
    : m_record(record)
{
}

Vtl15CssR35v6msConfigurationFlags_Entire::~Vtl15CssR35v6msConfigurationFlags_Entire() = default;

Status Vtl15CssR35v6msConfigurationFlags_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Word word = 0;
    if (!R35ConfigurationFlagsWord::encode(kLayout, *m_record, word)) {
        qWarning() << "Invalid configuration flags value. Status:"
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    word |= Word(m_record->flagsWord()) << 8;

    QByteArray bytes;
    R35GroupBytes::appendUInt32(bytes, word);
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35v6msConfigurationFlags_Entire::deserialize(const QByteArray& input)
{
    if (input.size() < kSizeBytes) {
        qCDebug(lcSerializersBinary) << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Word word = 0;
    R35GroupBytes::readUInt32(input, 0, word);
    Vtl15CmsR35ConfigurationFlags read = *m_record;
    read.setFlagsWord(quint16((word >> 8) & 0xFFFFu));
    if (!R35ConfigurationFlagsWord::decode(kLayout, word, read)) {
        qWarning() << "Invalid configuration flags word:" << word
                   << "Status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
