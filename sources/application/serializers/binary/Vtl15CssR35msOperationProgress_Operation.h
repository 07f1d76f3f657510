#pragma once

#include "Vtl15IssR35msOperationProgress.h"

namespace Vtl15 {

// Codec of the operation-progress request: the operation's code byte alone. 1 byte.
class Vtl15CssR35msOperationProgress_Operation final : public Vtl15IssR35msOperationProgress
{
public:
    static constexpr int kSizeBytes = 1;

    explicit Vtl15CssR35msOperationProgress_Operation(Vtl15CmsR35OperationProgress* record);
    ~Vtl15CssR35msOperationProgress_Operation() override;

    Status serialize(QByteArray& output) override;
    // Exactly one byte, else Status_SizeInvalid.
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
