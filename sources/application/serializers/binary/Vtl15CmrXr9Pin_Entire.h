#pragma once

#include "Vtl15ImgXr9Serializer.h"

namespace Vtl15 {

class Vtl15CmsXr9Pin;

// Codec of the XR-9 pin record: 4 decimal digits, right-aligned with '0'.
class Vtl15CmrXr9Pin_Entire final : public Vtl15ImgXr9Serializer
{
public:
    static constexpr int kBytes = 4;
    // record must outlive the codec.
    explicit Vtl15CmrXr9Pin_Entire(Vtl15CmsXr9Pin* record);
    ~Vtl15CmrXr9Pin_Entire() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
    bool isSizeValid(const QByteArray& bytes) const override;

private:
    Vtl15CmsXr9Pin* m_record = nullptr;
};

} // namespace Vtl15
