#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35OperationProgress;

// Shared part of the two operation-progress codecs: the operation's one code byte (the format is
// 1).
class Vtl15IssR35msOperationProgress : public Vtl15IssR35Serializer
{
public:
    ~Vtl15IssR35msOperationProgress() override;

protected:
    // record must outlive the codec.
    explicit Vtl15IssR35msOperationProgress(Vtl15CmsR35OperationProgress* record);

    // An operation without a code gives Status_ArgumentInvalid.
    Status writeOperation(QByteArray& output) const;
    // An empty input gives Status_SizeInvalid; a first byte that names no operation
    // Status_ArgumentInvalid; else the record's operation is set.
    Status readOperation(const QByteArray& input);

    Vtl15CmsR35OperationProgress* record() const { return m_record; }

private:
    Vtl15CmsR35OperationProgress* m_record = nullptr;
};

} // namespace Vtl15
