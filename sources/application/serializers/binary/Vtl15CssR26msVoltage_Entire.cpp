#include "Vtl15CssR26msVoltage_Entire.h"

#include "R26GroupWords.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26Voltage.h"
#include "Vtl15CmsR26VoltageThreshold.h"
#include "Vtl15CssR26msVoltageThreshold_Entire.h"
#include "Vtl15Wire.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {
// The wires in image order.
constexpr std::array<Wire, 4> kWires = { { Wire_L1, Wire_L2, Wire_L3, Wire_N } };
} // namespace

Vtl15CssR26msVoltage_Entire::Vtl15CssR26msVoltage_Entire(Vtl15CmsR26Voltage* record)
    : m_record(record)
{ }

Vtl15CssR26msVoltage_Entire::~Vtl15CssR26msVoltage_Entire() = default;

Status Vtl15CssR26msVoltage_Entire::serialize(QByteArray& output)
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
        Vtl15CmsR26VoltageThreshold threshold = m_record->threshold(wire);
        QByteArray part;
        status = Vtl15CssR26msVoltageThreshold_Entire(&threshold).serialize(part);
        image.append(part);
    }
    if (status != Status_Ok)
        return status;
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msVoltage_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR26Voltage read = *m_record;
    Vtl15CmsR26Group group;
    Status status = readR26GroupWord(R26GroupVariant::VoltageCurrent,
                                     input.left(kR26GroupWordSizeBytes), group);
    if (status != Status_Ok)
        return status;
    read.setGroup(group);
    int offset = kR26GroupWordSizeBytes;
    for (Wire wire : kWires) {
        Vtl15CmsR26VoltageThreshold threshold;
        status = Vtl15CssR26msVoltageThreshold_Entire(&threshold).deserialize(
            input.mid(offset, Vtl15CssR26msVoltageThreshold_Entire::kSizeBytes));
        if (status != Status_Ok)
            return status;
        read.setThreshold(wire, threshold);
        offset += Vtl15CssR26msVoltageThreshold_Entire::kSizeBytes;
    }
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
