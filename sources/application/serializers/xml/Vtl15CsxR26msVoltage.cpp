#include "Vtl15CsxR26msVoltage.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_VoltageCurrent.h"
#include "Vtl15CsxR26msVoltageThreshold.h"
#include "Vtl15R26XmlChildren.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Voltage");
const QString kGroupTag = QStringLiteral("Group_VoltageCurrent");
const QString kThresholdTag = QStringLiteral("VoltageThreshold");
constexpr std::array<Wire, Vtl15CmsR26Voltage::kWireCount> kWires{
    {Wire_L1, Wire_L2, Wire_L3, Wire_N}};

} // namespace

Vtl15CsxR26msVoltage::Vtl15CsxR26msVoltage(Vtl15CmsR26Voltage* voltage, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_voltage(voltage)
{
}

Vtl15CsxR26msVoltage::~Vtl15CsxR26msVoltage() = default;

QString Vtl15CsxR26msVoltage::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msVoltage::writeElement(QDomElement& element)
{
    if (missingRecord(m_voltage))
        return;
    Vtl15CmsR26Group group = m_voltage->group();
    Vtl15CsxR26msGroup_VoltageCurrent(&group, &element).serialize();
    for (const Wire wire : kWires) {
        Vtl15CmsR26VoltageThreshold threshold = m_voltage->threshold(wire);
        Vtl15CsxR26msVoltageThreshold(&threshold, &element).serialize();
    }
}

Status Vtl15CsxR26msVoltage::readElement(const QDomElement& element)
{
    if (missingRecord(m_voltage))
        return Status_ArgumentInvalid;
    Vtl15CmsR26Voltage read = *m_voltage;
    QList<QDomElement> found;
    Status status = exactDescendants(element, kGroupTag, 1, kR26NodesCountMessage, true, &found);
    Vtl15CmsR26Group group;
    if (status == Status_Ok)
        status = Vtl15CsxR26msGroup_VoltageCurrent(&group).readElement(found.first());
    if (status != Status_Ok)
        return status;
    read.setGroup(group);

    status = exactDescendants(element, kThresholdTag, Vtl15CmsR26Voltage::kWireCount,
                              kR26NodesCountMessage, true, &found);
    if (status != Status_Ok)
        return status;
    for (int i = 0; i < Vtl15CmsR26Voltage::kWireCount; ++i) {
        Vtl15CmsR26VoltageThreshold threshold;
        status = Vtl15CsxR26msVoltageThreshold(&threshold).readElement(found.at(i));
        if (status != Status_Ok)
            return status;
        read.setThreshold(kWires[size_t(i)], threshold);
    }
    *m_voltage = read;
    return Status_Ok;
}

} // namespace Vtl15
