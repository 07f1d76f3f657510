#pragma once

#include "Vtl15IssR26msOperationProgress.h"

namespace Vtl15 {

// Codec of the request of "OR": the operation's code byte alone. 1 byte.
class Vtl15CssR26msOperationProgress_Operation final : public Vtl15IssR26msOperationProgress
{
public:
    static constexpr int kSizeBytes = 1;

    // record must outlive the codec.
    explicit Vtl15CssR26msOperationProgress_Operation(Vtl15CmsR26OperationProgress* record);
    ~Vtl15CssR26msOperationProgress_Operation() override;

    // An operation without a code gives Status_ArgumentInvalid and leaves output unchanged.
    Status serialize(QByteArray& output) override;
    // A length other than kSizeBytes or an unknown operation byte gives Status_ArgumentInvalid
    // and leaves the record unchanged.
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
