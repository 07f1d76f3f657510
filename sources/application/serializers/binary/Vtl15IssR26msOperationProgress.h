#pragma once

#include "Vtl15CmsR26OperationProgress.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Shared part of the two R26 operation-progress codecs: the record they are bound to and the
// operation's code byte (the card format is 1).
class Vtl15IssR26msOperationProgress : public Vtl15IssR26Serializer
{
public:
    ~Vtl15IssR26msOperationProgress() override;

protected:
    // record must outlive the codec.
    explicit Vtl15IssR26msOperationProgress(Vtl15CmsR26OperationProgress* record);

    // Appends the operation's byte; an operation without a code logs "Invalid operation
    // identifier:" and gives Status_ArgumentInvalid.
    Status appendOperation(QByteArray& output) const;
    // The operation a code byte names; false (after "Invalid operation value:") for a byte that
    // names none.
    static bool operationOf(quint8 byte, Vtl15CmsR26OperationProgress::Operation& operation);
    // A wrong payload length: "Invalid argument size:" and Status_ArgumentInvalid.
    static Status refuseSize(int size, int expected);

    Vtl15CmsR26OperationProgress* record() const { return m_record; }

private:
    Vtl15CmsR26OperationProgress* m_record = nullptr;
};

} // namespace Vtl15
