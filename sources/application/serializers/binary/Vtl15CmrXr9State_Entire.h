#pragma once

#include "Vtl15ImgXr9Serializer.h"

namespace Vtl15 {

class Vtl15CmsXr9State;

// Codec of the XR-9 state record: one letter of "G_?!IL".
class Vtl15CmrXr9State_Entire final : public Vtl15ImgXr9Serializer
{
public:
    // record must outlive the codec.
    explicit Vtl15CmrXr9State_Entire(Vtl15CmsXr9State* record);
    ~Vtl15CmrXr9State_Entire() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
    bool isSizeValid(const QByteArray& bytes) const override;

private:
    Vtl15CmsXr9State* m_record = nullptr;
};

} // namespace Vtl15
