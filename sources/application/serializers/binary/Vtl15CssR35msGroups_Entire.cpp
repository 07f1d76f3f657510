#include "Vtl15CssR35msGroups_Entire.h"

#include "BinaryLogging.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CmsR35Groups.h"
#include "Vtl15CssR35msGroupBase_Entire.h"
#include "Vtl15CssR35msGroupCurrent_Entire.h"
#include "Vtl15CssR35msGroupEnergy_Entire.h"
#include "Vtl15CssR35msGroupHarmonics_Entire.h"
#include "Vtl15CssR35msGroupInterharmonics_Entire.h"
#include "Vtl15CssR35msGroupMax_Entire.h"
#include "Vtl15CssR35msGroupMinMax_Entire.h"
#include "Vtl15CssR35msGroupVoltage_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

QList<int> layout1Identifiers()
{
    QList<int> ids;
    for (int id = 0; id <= 21; ++id)
        ids << id;
    for (int id = 24; id <= 34; ++id)
        ids << id;
    return ids;
}

} // namespace

Vtl15CssR35msGroups_Entire::Vtl15CssR35msGroups_Entire(Vtl15CmsR35Groups* groups)
    : Vtl15CssR35msGroups_Entire(groups, kSizeBytes)
{
}

Vtl15CssR35msGroups_Entire::Vtl15CssR35msGroups_Entire(Vtl15CmsR35Groups* groups, int sizeBytes)
    : m_groups(groups)
    , m_sizeBytes(sizeBytes)
{
}

Vtl15CssR35msGroups_Entire::~Vtl15CssR35msGroups_Entire() = default;

QList<int> Vtl15CssR35msGroups_Entire::groupIdentifiers() const
{
    static const QList<int> ids = layout1Identifiers();
    return ids;
}

Status Vtl15CssR35msGroups_Entire::serialize(QByteArray& output)
{
    return writeList(groupIdentifiers(), m_sizeBytes, output);
}

Status Vtl15CssR35msGroups_Entire::deserialize(const QByteArray& input)
{
    return readList(groupIdentifiers(), m_sizeBytes, input);
}

Status Vtl15CssR35msGroups_Entire::writeList(const QList<int>& ids, int size, QByteArray& output)
{
    if (missingRecord(m_groups))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    for (int id : ids) {
        Vtl15CmsR35GroupBase* group = m_groups->group(id);
        if (group == nullptr) {
            qWarning() << "missing group:" << id << "Status:" << statusToString(Status_NotFound);
            return Status_NotFound;
        }
        const Status status = writeGroup(group, bytes);
        if (status != Status_Ok) {
            qWarning() << "group not written:" << Vtl15CmsR35Consts::groupIdToString(id)
                       << "Status:" << statusToString(status);
            return status;
        }
    }
    if (bytes.size() != size) {
        qCDebug(lcSerializersBinary) << "actual:" << bytes.size() << "expected:" << size;
        return Status_SizeInvalid;
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msGroups_Entire::readList(const QList<int>& ids, int size,
                                            const QByteArray& input)
{
    if (input.size() != size) {
        qWarning() << "a:" << input.size() << "e:" << size;
        return Status_SizeInvalid;
    }
    if (missingRecord(m_groups))
        return Status_ArgumentInvalid;
    int offset = 0;
    for (int id : ids) {
        Vtl15CmsR35GroupBase* group = m_groups->group(id);
        if (group == nullptr) {
            qWarning() << "missing group:" << id << "Status:" << statusToString(Status_NotFound);
            return Status_NotFound;
        }
        const Status status = readGroup(group, input, offset);
        if (status != Status_Ok) {
            qWarning() << "group not read:" << Vtl15CmsR35Consts::groupIdToString(id)
                       << "Status:" << statusToString(status);
            return status;
        }
    }
    return offset == size ? Status_Ok : Status_SizeInvalid;
}

Status Vtl15CssR35msGroups_Entire::writeGroup(Vtl15CmsR35GroupBase* group, QByteArray& output)
{
    // Dispatch on the kind: each kind has its own record class and codec.
    switch (group->type()) {
    case Vtl15CmsR35Consts::GroupType_Base:
        return Vtl15CssR35msGroupBase_Entire(group).appendTo(output);
    case Vtl15CmsR35Consts::GroupType_Current:
        return writeWith<Vtl15CmsR35GroupCurrent, Vtl15CssR35msGroupCurrent_Entire>(group, output);
    case Vtl15CmsR35Consts::GroupType_Energy:
        return writeWith<Vtl15CmsR35GroupEnergy, Vtl15CssR35msGroupEnergy_Entire>(group, output);
    case Vtl15CmsR35Consts::GroupType_Harmonics: return writeHarmonics(group, output);
    case Vtl15CmsR35Consts::GroupType_Interharmonics: return writeInterharmonics(group, output);
    case Vtl15CmsR35Consts::GroupType_Max:
        return writeWith<Vtl15CmsR35GroupMax, Vtl15CssR35msGroupMax_Entire>(group, output);
    case Vtl15CmsR35Consts::GroupType_MinMax:
        return writeWith<Vtl15CmsR35GroupMinMax, Vtl15CssR35msGroupMinMax_Entire>(group, output);
    case Vtl15CmsR35Consts::GroupType_Voltage:
        return writeWith<Vtl15CmsR35GroupVoltage, Vtl15CssR35msGroupVoltage_Entire>(group, output);
    case Vtl15CmsR35Consts::GroupType_ControlSignal: return writeControlSignal(group, output);
    case Vtl15CmsR35Consts::GroupType_Transients: return writeTransients(group, output);
    case Vtl15CmsR35Consts::GroupType_Temperature: return writeTemperature(group, output);
    case Vtl15CmsR35Consts::GroupType_RVC: return writeRVC(group, output);
    case Vtl15CmsR35Consts::GroupType_MinMaxDouble: return writeMinMaxMultiple(group, output, 2);
    case Vtl15CmsR35Consts::GroupType_MinMaxQuadruple: return writeMinMaxMultiple(group, output, 4);
    case Vtl15CmsR35Consts::GroupType_MaxDouble: return writeMaxMultiple(group, output, 2);
    case Vtl15CmsR35Consts::GroupType_MaxQuadruple: return writeMaxMultiple(group, output, 4);
    default: return unsupported(group);
    }
}

Status Vtl15CssR35msGroups_Entire::readGroup(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                                             int& offset)
{
    switch (group->type()) {
    case Vtl15CmsR35Consts::GroupType_Base: {
        const Status status = Vtl15CssR35msGroupBase_Entire(group).deserialize(
            input.mid(offset, Vtl15CssR35msGroupBase_Entire::kSizeBytes));
        if (status == Status_Ok)
            offset += Vtl15CssR35msGroupBase_Entire::kSizeBytes;
        return status;
    }
    case Vtl15CmsR35Consts::GroupType_Current:
        return readWith<Vtl15CmsR35GroupCurrent, Vtl15CssR35msGroupCurrent_Entire>(
            group, input, offset, Vtl15CssR35msGroupCurrent_Entire::kSizeBytes);
    case Vtl15CmsR35Consts::GroupType_Energy:
        return readWith<Vtl15CmsR35GroupEnergy, Vtl15CssR35msGroupEnergy_Entire>(
            group, input, offset, Vtl15CssR35msGroupEnergy_Entire::kSizeBytes);
    case Vtl15CmsR35Consts::GroupType_Harmonics: return readHarmonics(group, input, offset);
    case Vtl15CmsR35Consts::GroupType_Interharmonics:
        return readInterharmonics(group, input, offset);
    case Vtl15CmsR35Consts::GroupType_Max:
        return readWith<Vtl15CmsR35GroupMax, Vtl15CssR35msGroupMax_Entire>(
            group, input, offset, Vtl15CssR35msGroupMax_Entire::kSizeBytes);
    case Vtl15CmsR35Consts::GroupType_MinMax:
        return readWith<Vtl15CmsR35GroupMinMax, Vtl15CssR35msGroupMinMax_Entire>(
            group, input, offset, Vtl15CssR35msGroupMinMax_Entire::kSizeBytes);
    case Vtl15CmsR35Consts::GroupType_Voltage:
        return readWith<Vtl15CmsR35GroupVoltage, Vtl15CssR35msGroupVoltage_Entire>(
            group, input, offset, Vtl15CssR35msGroupVoltage_Entire::kSizeBytes);
    case Vtl15CmsR35Consts::GroupType_ControlSignal: return readControlSignal(group, input, offset);
    case Vtl15CmsR35Consts::GroupType_Transients: return readTransients(group, input, offset);
    case Vtl15CmsR35Consts::GroupType_Temperature: return readTemperature(group, input, offset);
    case Vtl15CmsR35Consts::GroupType_RVC: return readRVC(group, input, offset);
    case Vtl15CmsR35Consts::GroupType_MinMaxDouble:
        return readMinMaxMultiple(group, input, offset, 2);
    case Vtl15CmsR35Consts::GroupType_MinMaxQuadruple:
        return readMinMaxMultiple(group, input, offset, 4);
    case Vtl15CmsR35Consts::GroupType_MaxDouble: return readMaxMultiple(group, input, offset, 2);
    case Vtl15CmsR35Consts::GroupType_MaxQuadruple: return readMaxMultiple(group, input, offset, 4);
    default: return unsupported(group);
    }
}

Status Vtl15CssR35msGroups_Entire::unsupported(const Vtl15CmsR35GroupBase* group)
{
    qCDebug(lcSerializersBinary) << "group not supported:"
                                 << Vtl15CmsR35Consts::groupTypeToString(group->type());
    return Status_NotFound;
}

Status Vtl15CssR35msGroups_Entire::writeHarmonics(Vtl15CmsR35GroupBase* group, QByteArray& output)
{
    return writeWith<Vtl15CmsR35GroupHarmonics, Vtl15CssR35msGroupHarmonics_Entire>(group, output);
}

Status Vtl15CssR35msGroups_Entire::readHarmonics(Vtl15CmsR35GroupBase* group,
                                                 const QByteArray& input, int& offset)
{
    return readWith<Vtl15CmsR35GroupHarmonics, Vtl15CssR35msGroupHarmonics_Entire>(
        group, input, offset, Vtl15CssR35msGroupHarmonics_Entire::kSizeBytes);
}

Status Vtl15CssR35msGroups_Entire::writeInterharmonics(Vtl15CmsR35GroupBase* group,
                                                       QByteArray& output)
{
    return writeWith<Vtl15CmsR35GroupInterharmonics, Vtl15CssR35msGroupInterharmonics_Entire>(
        group, output);
}

Status Vtl15CssR35msGroups_Entire::readInterharmonics(Vtl15CmsR35GroupBase* group,
                                                      const QByteArray& input, int& offset)
{
    return readWith<Vtl15CmsR35GroupInterharmonics, Vtl15CssR35msGroupInterharmonics_Entire>(
        group, input, offset, Vtl15CssR35msGroupInterharmonics_Entire::kSizeBytes);
}

Status Vtl15CssR35msGroups_Entire::writeControlSignal(Vtl15CmsR35GroupBase* group, QByteArray&)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::readControlSignal(Vtl15CmsR35GroupBase* group, const QByteArray&,
                                                     int&)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::writeTemperature(Vtl15CmsR35GroupBase* group, QByteArray&)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::readTemperature(Vtl15CmsR35GroupBase* group, const QByteArray&,
                                                   int&)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::writeTransients(Vtl15CmsR35GroupBase* group, QByteArray&)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::readTransients(Vtl15CmsR35GroupBase* group, const QByteArray&,
                                                  int&)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::writeRVC(Vtl15CmsR35GroupBase* group, QByteArray&)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::readRVC(Vtl15CmsR35GroupBase* group, const QByteArray&, int&)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::writeMinMaxMultiple(Vtl15CmsR35GroupBase* group, QByteArray&,
                                                       int)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::readMinMaxMultiple(Vtl15CmsR35GroupBase* group,
                                                      const QByteArray&, int&, int)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::writeMaxMultiple(Vtl15CmsR35GroupBase* group, QByteArray&, int)
{
    return unsupported(group);
}

Status Vtl15CssR35msGroups_Entire::readMaxMultiple(Vtl15CmsR35GroupBase* group, const QByteArray&,
                                                   int&, int)
{
    return unsupported(group);
}

} // namespace Vtl15
