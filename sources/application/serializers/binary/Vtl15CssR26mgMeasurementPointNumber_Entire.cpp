#include "Vtl15CssR26mgMeasurementPointNumber_Entire.h"

#include "RecordGuard.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Point index -> the byte of its number.
const Vtl15CmgMap<int, quint8>& pointBytes()
{
    static const Vtl15CmgMap<int, quint8> table = Vtl15CmgMap<int, quint8>()
        << qMakePair(0, quint8(1)) << qMakePair(1, quint8(2)) << qMakePair(2, quint8(3))
        << qMakePair(3, quint8(4));
    return table;
}

} // namespace

Vtl15CssR26mgMeasurementPointNumber_Entire::Vtl15CssR26mgMeasurementPointNumber_Entire(
    Vtl15CmgMeasurementPointNumber* record)
    : m_record(record)
{
}

Vtl15CssR26mgMeasurementPointNumber_Entire::~Vtl15CssR26mgMeasurementPointNumber_Entire() = default;

Status Vtl15CssR26mgMeasurementPointNumber_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    const auto found = pointBytes().constFind(m_record->index());
    if (found == pointBytes().constEnd()) {
        qWarning() << "invalid point number:" << m_record->index();
        return Status_ArgumentInvalid;
    }
    output = QByteArray(1, char(found.value()));
    return Status_Ok;
}

Status Vtl15CssR26mgMeasurementPointNumber_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    const quint8 byte = quint8(input.at(0));
    const int index = pointBytes().key(byte, -1);
    if (index < 0) {
        qWarning() << "invalid point number value:" << byte;
        return Status_ArgumentInvalid;
    }
    *m_record = Vtl15CmgMeasurementPointNumber(index);
    return Status_Ok;
}

} // namespace Vtl15
