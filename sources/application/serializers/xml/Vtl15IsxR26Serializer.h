#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

// Base of the XML codecs of the R26 settings files (root "OQTR26"). Each codec binds one R26
// record (not owned) and takes it first and the parent element second in its constructor.
class Vtl15IsxR26Serializer : public Vtl15IsxElementSerializer
{
public:
    explicit Vtl15IsxR26Serializer(QDomElement* parent);
    ~Vtl15IsxR26Serializer() override;
};

} // namespace Vtl15
