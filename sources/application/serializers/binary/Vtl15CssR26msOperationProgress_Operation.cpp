#include "Vtl15CssR26msOperationProgress_Operation.h"

namespace Vtl15 {

Vtl15CssR26msOperationProgress_Operation::Vtl15CssR26msOperationProgress_Operation(
    Vtl15CmsR26OperationProgress* record)
    : Vtl15IssR26msOperationProgress(record)
{
}

Vtl15CssR26msOperationProgress_Operation::~Vtl15CssR26msOperationProgress_Operation() = default;

Status Vtl15CssR26msOperationProgress_Operation::serialize(QByteArray& output)
{
    QByteArray image;
    const Status status = appendOperation(image);
    if (status != Status_Ok)
        return status;
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msOperationProgress_Operation::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return refuseSize(input.size(), kSizeBytes);
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26OperationProgress::Operation operation =
        Vtl15CmsR26OperationProgress::Operation_CardFormat;
    if (!operationOf(quint8(input.at(0)), operation))
        return Status_ArgumentInvalid;
    record()->setOperation(operation);
    return Status_Ok;
}

} // namespace Vtl15
