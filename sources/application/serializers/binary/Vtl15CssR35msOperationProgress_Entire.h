#pragma once

#include "Vtl15IssR35msOperationProgress.h"

namespace Vtl15 {

// Codec of the operation-progress answer: the operation's code byte, then the progress in
// percent. 2 bytes.
class Vtl15CssR35msOperationProgress_Entire final : public Vtl15IssR35msOperationProgress
{
public:
    static constexpr int kSizeBytes = 2;

    explicit Vtl15CssR35msOperationProgress_Entire(Vtl15CmsR35OperationProgress* record);
    ~Vtl15CssR35msOperationProgress_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly two bytes, else Status_SizeInvalid; the progress is set only after the operation
    // byte was accepted.
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
