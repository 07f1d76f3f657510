#include "Vtl15IssSerializer.h"

namespace Vtl15 {

Vtl15IssSerializer::~Vtl15IssSerializer() = default;

Status Vtl15IssSerializer::appendTo(QByteArray& output)
{
    QByteArray bytes;
    const Status status = serialize(bytes);
    if (status == Status_Ok)
        output.append(bytes);
    return status;
}

} // namespace Vtl15
