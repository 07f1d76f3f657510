#pragma once

#include "Vtl15IssSerializer.h"

namespace Vtl15 {

// Base of the binary codecs of the R26 analyzer family. serialize() replaces the output, as every
// binary codec's does; deserialize() answers Status_SizeInvalid for a wrong length and
// Status_ArgumentInvalid for a code without meaning. Codecs are bound to one record (not owned)
// and live for one call.
class Vtl15IssR26Serializer : public Vtl15IssSerializer
{
public:
    ~Vtl15IssR26Serializer() override;
};

} // namespace Vtl15
