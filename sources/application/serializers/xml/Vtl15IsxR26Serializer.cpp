/*
 * Passes the parent element on to the base and adds nothing else.
 */
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

Vtl15IsxR26Serializer::Vtl15IsxR26Serializer(QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
{
}

Vtl15IsxR26Serializer::~Vtl15IsxR26Serializer() = default;

} // namespace Vtl15
