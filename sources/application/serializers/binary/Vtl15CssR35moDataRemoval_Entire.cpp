#include "Vtl15CssR35moDataRemoval_Entire.h"

#include "CodeTables.h"
#include "Vtl15CmoR35DataRemoval.h"

namespace Vtl15 {

namespace {
const Vtl15CmgMap<bool, quint8>& selectionCodes()
{
    static const Vtl15CmgMap<bool, quint8> codes = Vtl15CmgMap<bool, quint8>()
        << qMakePair(true, quint8(1)) << qMakePair(false, quint8(0));
    return codes;
}
} // namespace

Vtl15CssR35moDataRemoval_Entire::Vtl15CssR35moDataRemoval_Entire(Vtl15CmoR35DataRemoval* record)
    : m_record(record)
{
}

Vtl15CssR35moDataRemoval_Entire::~Vtl15CssR35moDataRemoval_Entire() = default;

Status Vtl15CssR35moDataRemoval_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        quint8 code = 0;
        if (!codeOf(selectionCodes(), m_record->isSelected(point), code))
            return Status_ArgumentInvalid;
        bytes.append(char(code));
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35moDataRemoval_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    int offset = 0;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        bool selected = false;
        if (!keyOf(selectionCodes(), quint8(input.at(offset++)), selected))
            return Status_ArgumentInvalid;
        m_record->setSelected(point, selected);
    }
    return Status_Ok;
}

} // namespace Vtl15
