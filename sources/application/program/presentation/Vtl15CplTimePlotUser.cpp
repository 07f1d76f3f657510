/*
 * Passes construction and copying of one wire's plot settings straight to the curves-user base, as
 * the class adds no state.
 */
#include "Vtl15CplTimePlotUser.h"

namespace Vtl15 {

Vtl15CplTimePlotUser::Vtl15CplTimePlotUser(QObject* parent)
    : Vtl15CplCurvesUser(parent)
{
}

Vtl15CplTimePlotUser::Vtl15CplTimePlotUser(const Vtl15CplTimePlotUser& other)
    : Vtl15CplCurvesUser(other)
{
}

Vtl15CplTimePlotUser& Vtl15CplTimePlotUser::operator=(const Vtl15CplTimePlotUser& other)
{
    Vtl15CplCurvesUser::operator=(other);
    return *this;
}

} // namespace Vtl15
