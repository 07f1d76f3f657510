#include "Vtl15CssR26msOperationProgress_Entire.h"

namespace Vtl15 {

Vtl15CssR26msOperationProgress_Entire::Vtl15CssR26msOperationProgress_Entire(
    Vtl15CmsR26OperationProgress* record)
    : Vtl15IssR26msOperationProgress(record)
{
}

Vtl15CssR26msOperationProgress_Entire::~Vtl15CssR26msOperationProgress_Entire() = default;

Status Vtl15CssR26msOperationProgress_Entire::serialize(QByteArray& output)
{
    QByteArray image;
    const Status status = appendOperation(image);
    if (status != Status_Ok)
        return status;
    image.append(char(record()->progress()));
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msOperationProgress_Entire::deserialize(const QByteArray& input)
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
    // A progress above 100 is refused by the record, which keeps the previous one; the answer
    // itself is still well formed.
    record()->setProgress(quint8(input.at(1)));
    return Status_Ok;
}

} // namespace Vtl15
