#include "Vtl15CssR35msOperationProgress_Operation.h"

namespace Vtl15 {

Vtl15CssR35msOperationProgress_Operation::Vtl15CssR35msOperationProgress_Operation(
    Vtl15CmsR35OperationProgress* record)
    : Vtl15IssR35msOperationProgress(record)
{
}

Vtl15CssR35msOperationProgress_Operation::~Vtl15CssR35msOperationProgress_Operation() = default;

Status Vtl15CssR35msOperationProgress_Operation::serialize(QByteArray& output)
{
    QByteArray bytes;
    const Status status = writeOperation(bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msOperationProgress_Operation::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    return readOperation(input);
}

} // namespace Vtl15
