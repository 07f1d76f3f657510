#include "Vtl15IssR35msOperationProgress.h"

#include "CodeTables.h"
#include "Vtl15CmsR35OperationProgress.h"

namespace Vtl15 {

namespace {
using Operation = Vtl15CmsR35OperationProgress::Operation;

const Vtl15CmgMap<Operation, quint8>& operationProgressCodes()
{
    static const Vtl15CmgMap<Operation, quint8> codes = Vtl15CmgMap<Operation, quint8>()
        << qMakePair(Vtl15CmsR35OperationProgress::Operation_Format, quint8(1));
    return codes;
}
} // namespace

Vtl15IssR35msOperationProgress::Vtl15IssR35msOperationProgress(Vtl15CmsR35OperationProgress* record)
    : m_record(record)
{
}

Vtl15IssR35msOperationProgress::~Vtl15IssR35msOperationProgress() = default;

Status Vtl15IssR35msOperationProgress::writeOperation(QByteArray& output) const
{
    quint8 code = 0;
    if (m_record == nullptr || !codeOf(operationProgressCodes(), m_record->operation(), code))
        return Status_ArgumentInvalid;
    output = QByteArray(1, char(code));
    return Status_Ok;
}

Status Vtl15IssR35msOperationProgress::readOperation(const QByteArray& input)
{
    if (input.isEmpty())
        return Status_SizeInvalid;
    Operation operation = Vtl15CmsR35OperationProgress::Operation_Format;
    if (m_record == nullptr || !keyOf(operationProgressCodes(), quint8(input.at(0)), operation))
        return Status_ArgumentInvalid;
    m_record->setOperation(operation);
    return Status_Ok;
}

} // namespace Vtl15
