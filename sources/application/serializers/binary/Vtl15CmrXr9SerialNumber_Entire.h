#pragma once

#include "Vtl15ImgXr9Serializer.h"

namespace Vtl15 {

class Vtl15CmsXr9SerialNumber;

// Codec of the XR-9 serialnumber record: 6 bytes as stored.
class Vtl15CmrXr9SerialNumber_Entire final : public Vtl15ImgXr9Serializer
{
public:
    // record must outlive the codec.
    explicit Vtl15CmrXr9SerialNumber_Entire(Vtl15CmsXr9SerialNumber* record);
    ~Vtl15CmrXr9SerialNumber_Entire() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
    bool isSizeValid(const QByteArray& bytes) const override;

private:
    Vtl15CmsXr9SerialNumber* m_record = nullptr;
};

} // namespace Vtl15
