#include "Vtl15CssR35mmQuadrantValues_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmmR35QuadrantValues.h"

namespace Vtl15 {

namespace {
constexpr int kFloatBytes = 4;
}

int Vtl15CssR35mmQuadrantValues_Entire::sizeBytes()
{
    return Vtl15CmmR35QuadrantValues::parameters().size()
        * Vtl15CmmR35QuadrantValues::columns().size() * kFloatBytes;
}

Vtl15CssR35mmQuadrantValues_Entire::Vtl15CssR35mmQuadrantValues_Entire(
    Vtl15CmmR35QuadrantValues* record)
    : m_record(record)
{
}

Vtl15CssR35mmQuadrantValues_Entire::~Vtl15CssR35mmQuadrantValues_Entire() = default;

Status Vtl15CssR35mmQuadrantValues_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const QList<int> parameters = Vtl15CmmR35QuadrantValues::parameters();
    QByteArray bytes;
    for (int parameter : parameters) {
        for (int column : Vtl15CmmR35QuadrantValues::columns()) {
            const Status status =
                R35GroupBytes::appendFloat(bytes, m_record->value(parameter, column));
            if (status != Status_Ok)
                return status;
        }
    }
    if (bytes.size() != sizeBytes())
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mmQuadrantValues_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != sizeBytes())
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    int offset = 0;
    for (int parameter : Vtl15CmmR35QuadrantValues::parameters()) {
        for (int column : Vtl15CmmR35QuadrantValues::columns()) {
            float value = 0.0f;
            const Status status = R35GroupBytes::readFloat(input, offset, value);
            if (status != Status_Ok)
                return status;
            m_record->setValue(parameter, column, value);
            offset += kFloatBytes;
        }
    }
    return Status_Ok;
}

} // namespace Vtl15
