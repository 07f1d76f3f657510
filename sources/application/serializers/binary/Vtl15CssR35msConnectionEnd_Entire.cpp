#include "Vtl15CssR35msConnectionEnd_Entire.h"

#include "CodeTables.h"
#include "Vtl15CmsR35ConnectionEnd.h"

namespace Vtl15 {

namespace {
using Option = Vtl15CmsR35ConnectionEnd::Option;

const Vtl15CmgMap<Option, quint8>& optionCodes()
{
    static const Vtl15CmgMap<Option, quint8> codes = Vtl15CmgMap<Option, quint8>()
        << qMakePair(Vtl15CmsR35ConnectionEnd::Option_Logout, quint8(0x00))
        << qMakePair(Vtl15CmsR35ConnectionEnd::Option_MassStorage, quint8(0x01));
    return codes;
}
} // namespace

Vtl15CssR35msConnectionEnd_Entire::Vtl15CssR35msConnectionEnd_Entire(
    Vtl15CmsR35ConnectionEnd* record)
    : m_record(record)
{
}

Vtl15CssR35msConnectionEnd_Entire::~Vtl15CssR35msConnectionEnd_Entire() = default;

Status Vtl15CssR35msConnectionEnd_Entire::serialize(QByteArray& output)
{
    quint8 code = 0;
    if (m_record == nullptr || !codeOf(optionCodes(), m_record->option(), code))
        return Status_ArgumentInvalid;
    output = QByteArray(1, char(code));
    return Status_Ok;
}

Status Vtl15CssR35msConnectionEnd_Entire::deserialize(const QByteArray& input)
{
    if (input.isEmpty())
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Option option = Vtl15CmsR35ConnectionEnd::Option_Logout;
    if (!keyOf(optionCodes(), quint8(input.at(0)), option))
        option = Vtl15CmsR35ConnectionEnd::Option_Logout;
    m_record->setOption(option);
    return Status_Ok;
}

} // namespace Vtl15
