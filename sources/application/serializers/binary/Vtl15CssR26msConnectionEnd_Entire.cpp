/*
 * Translates between a connection end option and its one-byte code through a single table,
 * searched by option when writing and by code when reading. Both searches end in
 * Status_ArgumentInvalid when the table has no match, before output or record is touched.
 */
#include "Vtl15CssR26msConnectionEnd_Entire.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Option = Vtl15CmsR26ConnectionEnd::EndOption;

const Vtl15CmgMap<Option, quint8>& optionCodes()
{
    // One entry here makes an option both writable and readable. Codes must stay unique, since
    // reading stops at the first entry with a matching code.
    static const Vtl15CmgMap<Option, quint8> kCodes = Vtl15CmgMap<Option, quint8>()
        << qMakePair(Vtl15CmsR26ConnectionEnd::EndOption_Default, quint8(0));
    return kCodes;
}

} // namespace

Vtl15CssR26msConnectionEnd_Entire::Vtl15CssR26msConnectionEnd_Entire(
    Vtl15CmsR26ConnectionEnd* record)
    : m_record(record)
{
}

Vtl15CssR26msConnectionEnd_Entire::~Vtl15CssR26msConnectionEnd_Entire() = default;

Status Vtl15CssR26msConnectionEnd_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const auto found = optionCodes().constFind(m_record->option());
    if (found == optionCodes().constEnd())
        return Status_ArgumentInvalid;
    output = QByteArray(1, char(found.value()));
    return Status_Ok;
}

Status Vtl15CssR26msConnectionEnd_Entire::deserialize(const QByteArray& input)
{
    // The option is the first byte; only a payload without one is refused.
    if (input.isEmpty()) {
        qWarning() << "Invalid argument size:" << input.size() << "Expecting:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // Bytes after the first are not looked at: 00 FF reads like 00, while 01 matches no entry.
    for (auto it = optionCodes().constBegin(); it != optionCodes().constEnd(); ++it) {
        if (it.value() == quint8(input.at(0))) {
            m_record->setOption(it.key());
            return Status_Ok;
        }
    }
    return Status_ArgumentInvalid;
}

} // namespace Vtl15
