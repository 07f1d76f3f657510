#pragma once

#include "Vtl15IssSerializer.h"

namespace Vtl15 {

// Base of the binary codecs of the R35 analyzer family; adds the family's place in the class tree.
class Vtl15IssR35Serializer : public Vtl15IssSerializer
{
public:
    ~Vtl15IssR35Serializer() override;
};

} // namespace Vtl15
