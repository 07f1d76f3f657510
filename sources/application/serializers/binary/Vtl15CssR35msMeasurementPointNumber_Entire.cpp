#include "Vtl15CssR35msMeasurementPointNumber_Entire.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CmgMeasurementPointNumber.h"

namespace Vtl15 {

namespace {

// Point index -> code byte.
const Vtl15CmgMap<int, quint8>& pointCodes()
{
    static const Vtl15CmgMap<int, quint8> table = Vtl15CmgMap<int, quint8>()
        << qMakePair(0, quint8(1)) << qMakePair(1, quint8(2)) << qMakePair(2, quint8(3))
        << qMakePair(3, quint8(4));
    return table;
}

} // namespace

Vtl15CssR35msMeasurementPointNumber_Entire::Vtl15CssR35msMeasurementPointNumber_Entire(
    Vtl15CmgMeasurementPointNumber* point)
    : m_point(point)
{
}

Vtl15CssR35msMeasurementPointNumber_Entire::~Vtl15CssR35msMeasurementPointNumber_Entire() = default;

Status Vtl15CssR35msMeasurementPointNumber_Entire::serialize(QByteArray& output)
{
    if (m_point == nullptr)
        return Status_ArgumentInvalid;
    const auto found = pointCodes().constFind(m_point->index());
    if (found == pointCodes().constEnd())
        return Status_ArgumentInvalid;
    output = QByteArray(1, char(found.value()));
    return Status_Ok;
}

Status Vtl15CssR35msMeasurementPointNumber_Entire::deserialize(const QByteArray& input)
{
    if (input.isEmpty())
        return Status_SizeInvalid;
    if (m_point == nullptr)
        return Status_ArgumentInvalid;
    const quint8 code = quint8(input.at(0));
    for (auto it = pointCodes().constBegin(); it != pointCodes().constEnd(); ++it) {
        if (it.value() == code) {
            *m_point = Vtl15CmgMeasurementPointNumber(it.key());
            return Status_Ok;
        }
    }
    return Status_ArgumentInvalid;
}

} // namespace Vtl15
