/*
 * Translates between an operation and its code byte for the derived progress codecs. One table
 * serves both directions: writing looks up by operation, reading searches the same entries by
 * byte, so a new entry takes effect in both at once.
 */
#include "Vtl15IssR26msOperationProgress.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Operation = Vtl15CmsR26OperationProgress::Operation;

// The code byte of each operation whose progress an analyzer reports.
const Vtl15CmgMap<Operation, quint8>& progressOperationCodes()
{
    // Built on the first call and shared afterwards; every call returns the same map, so iterators
    // from separate calls can be compared.
    static const Vtl15CmgMap<Operation, quint8> s_progressOperationCodes =
        Vtl15CmgMap<Operation, quint8>()
        << qMakePair(Vtl15CmsR26OperationProgress::Operation_CardFormat, quint8(1));
    return s_progressOperationCodes;
}

} // namespace

Vtl15IssR26msOperationProgress::Vtl15IssR26msOperationProgress(Vtl15CmsR26OperationProgress* record)
    : m_record(record)
{
}

Vtl15IssR26msOperationProgress::~Vtl15IssR26msOperationProgress() = default;

Status Vtl15IssR26msOperationProgress::appendOperation(QByteArray& output) const
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const auto found = progressOperationCodes().constFind(m_record->operation());
    if (found == progressOperationCodes().constEnd()) {
        qWarning() << "Invalid operation identifier:" << int(m_record->operation());
        return Status_ArgumentInvalid;
    }
    // Appending keeps the bytes already in output, so a derived codec can place this byte after
    // others.
    output.append(char(found.value()));
    return Status_Ok;
}

bool Vtl15IssR26msOperationProgress::operationOf(quint8 byte, Operation& operation)
{
    // The map is keyed by operation, so a byte is found by walking the entries. Byte 1 gives
    // Operation_CardFormat; byte 2 matches nothing and leaves operation untouched.
    const auto& codes = progressOperationCodes();
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it) {
        if (it.value() == byte) {
            operation = it.key();
            return true;
        }
    }
    qWarning() << "Invalid operation value:" << int(byte);
    return false;
}

Status Vtl15IssR26msOperationProgress::refuseSize(int size, int expected)
{
    qWarning() << "Invalid argument size:" << size << "Expecting:" << expected;
    return Status_ArgumentInvalid;
}

} // namespace Vtl15
