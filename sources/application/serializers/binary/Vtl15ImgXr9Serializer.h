#pragma once

#include "Vtl15IssSerializer.h"

namespace Vtl15 {

// Codec of one XR-9 message record, bound to the record at construction (not owned): the record
// codec interface and the answer lengths its record may arrive in.
class Vtl15ImgXr9Serializer : public Vtl15IssSerializer
{
public:
    ~Vtl15ImgXr9Serializer() override;

    virtual bool isSizeValid(const QByteArray& bytes) const = 0;
};

} // namespace Vtl15
