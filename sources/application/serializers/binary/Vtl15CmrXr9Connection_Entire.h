#pragma once

#include "Vtl15ImgXr9Serializer.h"

namespace Vtl15 {

class Vtl15CmsXr9Connection;

// Codec of the XR-9 connection record: the serial number, then the PIN (10 bytes).
class Vtl15CmrXr9Connection_Entire final : public Vtl15ImgXr9Serializer
{
public:
    static constexpr int kBytes = 10;
    // record must outlive the codec.
    explicit Vtl15CmrXr9Connection_Entire(Vtl15CmsXr9Connection* record);
    ~Vtl15CmrXr9Connection_Entire() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
    bool isSizeValid(const QByteArray& bytes) const override;

private:
    Vtl15CmsXr9Connection* m_record = nullptr;
};

} // namespace Vtl15
