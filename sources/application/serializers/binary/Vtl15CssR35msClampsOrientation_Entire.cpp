#include "Vtl15CssR35msClampsOrientation_Entire.h"

#include "CodeTables.h"
#include "Vtl15CmsR35ClampsOrientation.h"

namespace Vtl15 {

namespace {

constexpr Wire kWires[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};

const Vtl15CmgMap<bool, quint8>& invertedCodes()
{
    static const Vtl15CmgMap<bool, quint8> codes = Vtl15CmgMap<bool, quint8>()
        << qMakePair(true, quint8(1)) << qMakePair(false, quint8(0));
    return codes;
}

} // namespace

Vtl15CssR35msClampsOrientation_Entire::Vtl15CssR35msClampsOrientation_Entire(
    Vtl15CmsR35ClampsOrientation* record)
    : m_record(record)
{
}

Vtl15CssR35msClampsOrientation_Entire::~Vtl15CssR35msClampsOrientation_Entire() = default;

Status Vtl15CssR35msClampsOrientation_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    for (Wire wire : kWires) {
        quint8 code = 0;
        if (!codeOf(invertedCodes(), m_record->isInverted(wire), code))
            return Status_ArgumentInvalid;
        bytes.append(char(code));
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msClampsOrientation_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    int offset = 0;
    for (Wire wire : kWires) {
        bool inverted = false;
        if (!keyOf(invertedCodes(), quint8(input.at(offset++)), inverted))
            return Status_ArgumentInvalid;
        m_record->setInverted(wire, inverted);
    }
    return Status_Ok;
}

} // namespace Vtl15
