#include "Vtl15CssR26msCurrent_Entire.h"

#include "R26GroupWords.h"
#include "Vtl15CmsR26Current.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15CssR26msValueRange_Entire.h"
#include "Vtl15Wire.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {
// The wires in image order.
constexpr std::array<Wire, 4> kWires = { { Wire_L1, Wire_L2, Wire_L3, Wire_N } };
} // namespace

Vtl15CssR26msCurrent_Entire::Vtl15CssR26msCurrent_Entire(Vtl15CmsR26Current* record)
    : m_record(record)
{ }

Vtl15CssR26msCurrent_Entire::~Vtl15CssR26msCurrent_Entire() = default;

Status Vtl15CssR26msCurrent_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray image;
    Status status = writeR26GroupWord(R26GroupVariant::VoltageCurrent, m_record->group(), image);
    for (Wire wire : kWires) {
        if (status != Status_Ok)
            return status;
        Vtl15CmsR26ValueRange range = m_record->range(wire);
        QByteArray part;
        status = Vtl15CssR26msValueRange_Entire(&range).serialize(part);
        image.append(part);
    }
    if (status != Status_Ok)
        return status;
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msCurrent_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR26Current read = *m_record;
    Vtl15CmsR26Group group;
    Status status = readR26GroupWord(R26GroupVariant::VoltageCurrent,
                                     input.left(kR26GroupWordSizeBytes), group);
    if (status != Status_Ok)
        return status;
    read.setGroup(group);
    int offset = kR26GroupWordSizeBytes;
    for (Wire wire : kWires) {
        Vtl15CmsR26ValueRange range;
        status = Vtl15CssR26msValueRange_Entire(&range).deserialize(
            input.mid(offset, Vtl15CssR26msValueRange_Entire::kSizeBytes));
        if (status != Status_Ok)
            return status;
        read.setRange(wire, range);
        offset += Vtl15CssR26msValueRange_Entire::kSizeBytes;
    }
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
