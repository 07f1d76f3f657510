#include "GroupsV7_Entire.h"

#include "BinaryLogging.h"
#include "GroupMaxTime.h"
#include "GroupMaxTimeSerializer.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35Groups.h"
#include "Vtl15CssR35msGroupMax_Entire.h"

#include <QtCore/QDebug>

namespace Vtl {

using namespace Vtl15;

namespace {

// The groups layout 7 adds after the layout-6 list.
const QList<int> kExtensionIds =
    QList<int>{Vtl15CmsR35Consts::GroupId_49_Waveshape, Vtl15CmsR35Consts::GroupId_50_PhaseJump};

} // namespace

GroupsV7_Entire::GroupsV7_Entire(Vtl15CmsR35Groups* groups)
    : Vtl15CssR35v6msGroups_Entire(groups, kSizeBytes)
{
}

GroupsV7_Entire::~GroupsV7_Entire() = default;

QList<int> GroupsV7_Entire::groupIdentifiers() const
{
    return Vtl15CssR35v6msGroups_Entire::groupIdentifiers() + kExtensionIds;
}

Status GroupsV7_Entire::serialize(QByteArray& output)
{
    QByteArray bytes;
    Status status = writeList(Vtl15CssR35v6msGroups_Entire::groupIdentifiers(),
                              Vtl15CssR35v6msGroups_Entire::kSizeBytes, bytes);
    if (status == Status_Ok)
        status = writeExtension(bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes) {
        qCDebug(lcSerializersBinary) << "actual:" << bytes.size() << "expected:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    output = bytes;
    return Status_Ok;
}

Status GroupsV7_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    Status status = readList(Vtl15CssR35v6msGroups_Entire::groupIdentifiers(),
                             Vtl15CssR35v6msGroups_Entire::kSizeBytes,
                             input.left(Vtl15CssR35v6msGroups_Entire::kSizeBytes));
    int offset = Vtl15CssR35v6msGroups_Entire::kSizeBytes;
    if (status == Status_Ok)
        status = readExtension(input, offset);
    return status;
}

Status GroupsV7_Entire::writeExtension(QByteArray& output)
{
    if (groups() == nullptr)
        return Status_ArgumentInvalid;
    for (int id : kExtensionIds) {
        Vtl15CmsR35GroupBase* group = groups()->group(id);
        if (group == nullptr) {
            qWarning() << "missing group:" << id << "Status:" << statusToString(Status_NotFound);
            return Status_NotFound;
        }
        Status status = Status_NotFound;
        if (group->type() == Vtl15CmsR35Consts::GroupType_Max)
            status = writeWith<Vtl15CmsR35GroupMax, Vtl15CssR35msGroupMax_Entire>(group, output);
        else if (group->type() == Vtl15CmsR35Consts::GroupType_MaxTime)
            status = writeWith<GroupMaxTime, GroupMaxTimeSerializer>(group, output);
        else
            unsupported(group);
        if (status != Status_Ok) {
            qWarning() << "group not written:" << Vtl15CmsR35Consts::groupIdToString(id)
                       << "Status:" << statusToString(status);
            return status;
        }
    }
    return Status_Ok;
}

Status GroupsV7_Entire::readExtension(const QByteArray& input, int& offset)
{
    if (groups() == nullptr)
        return Status_ArgumentInvalid;
    for (int id : kExtensionIds) {
        Vtl15CmsR35GroupBase* group = groups()->group(id);
        if (group == nullptr) {
            qWarning() << "missing group:" << id << "Status:" << statusToString(Status_NotFound);
            return Status_NotFound;
        }
        Status status = Status_NotFound;
        if (group->type() == Vtl15CmsR35Consts::GroupType_Max)
            status = readWith<Vtl15CmsR35GroupMax, Vtl15CssR35msGroupMax_Entire>(
                group, input, offset, Vtl15CssR35msGroupMax_Entire::kSizeBytes);
        else if (group->type() == Vtl15CmsR35Consts::GroupType_MaxTime)
            status = readWith<GroupMaxTime, GroupMaxTimeSerializer>(
                group, input, offset, GroupMaxTimeSerializer::kSizeBytes);
        else
            unsupported(group);
        if (status != Status_Ok) {
            qWarning() << "group not read:" << Vtl15CmsR35Consts::groupIdToString(id)
                       << "Status:" << statusToString(status);
            return status;
        }
    }
    return Status_Ok;
}

} // namespace Vtl
