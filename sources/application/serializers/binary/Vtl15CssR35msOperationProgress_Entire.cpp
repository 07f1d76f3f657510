#include "Vtl15CssR35msOperationProgress_Entire.h"

#include "Vtl15CmsR35OperationProgress.h"

namespace Vtl15 {

Vtl15CssR35msOperationProgress_Entire::Vtl15CssR35msOperationProgress_Entire(
    Vtl15CmsR35OperationProgress* record)
    : Vtl15IssR35msOperationProgress(record)
{
}

Vtl15CssR35msOperationProgress_Entire::~Vtl15CssR35msOperationProgress_Entire() = default;

Status Vtl15CssR35msOperationProgress_Entire::serialize(QByteArray& output)
{
    QByteArray bytes;
    const Status status = writeOperation(bytes);
    if (status != Status_Ok)
        return status;
    bytes.append(char(record()->progress()));
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msOperationProgress_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    const Status status = readOperation(input);
    if (status != Status_Ok)
        return status;
    record()->setProgress(quint8(input.at(1)));
    return Status_Ok;
}

} // namespace Vtl15
