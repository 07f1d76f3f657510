#pragma once

#include "Vtl15IssR26msOperationProgress.h"

namespace Vtl15 {

// Codec of the answer of "OR": the operation's code byte, then the progress in percent. 2 bytes.
class Vtl15CssR26msOperationProgress_Entire final : public Vtl15IssR26msOperationProgress
{
public:
    static constexpr int kSizeBytes = 2;

    // record must outlive the codec.
    explicit Vtl15CssR26msOperationProgress_Entire(Vtl15CmsR26OperationProgress* record);
    ~Vtl15CssR26msOperationProgress_Entire() override;

    // An operation without a code gives Status_ArgumentInvalid and leaves output unchanged.
    Status serialize(QByteArray& output) override;
    // A length other than kSizeBytes or an unknown operation byte gives Status_ArgumentInvalid
    // and leaves the record unchanged.
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
