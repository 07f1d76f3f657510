#include "Vtl15CsxR26msVoltage.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_VoltageCurrent.h"
#include "Vtl15CsxR26msVoltageThreshold.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15XmlElements.h"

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
    // A wrong count of one kind of child keeps that part as it was and reads the others.
    Vtl15CmsR26Voltage read = *m_voltage;
    bool partial = false;
    // Read into a new group: the harmonics base the element lacks comes back as RMS.
    Vtl15CmsR26Group group;
    bool taken = false;
    const Status groupStatus = readOneGroup<Vtl15CsxR26msGroup_VoltageCurrent>(
        descendantsNamed(element, kGroupTag), &group, &partial, &taken);
    if (groupStatus != Status_Ok)
        return groupStatus;
    if (taken)
        read.setGroup(group);

    const QList<QDomElement> found = descendantsNamed(element, kThresholdTag);
    if (found.size() == Vtl15CmsR26Voltage::kWireCount) {
        for (int i = 0; i < Vtl15CmsR26Voltage::kWireCount; ++i) {
            Vtl15CmsR26VoltageThreshold threshold;
            const Status status =
                Vtl15CsxR26msVoltageThreshold(&threshold).readElement(found.at(i));
            if (status != Status_Ok)
                return status;
            read.setThreshold(kWires[size_t(i)], threshold);
        }
    } else {
        partial = true;
    }
    *m_voltage = read;
    return partial ? Status_PartiallyRead : Status_Ok;
}

} // namespace Vtl15
