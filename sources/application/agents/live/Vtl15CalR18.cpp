/*
 * Registers one function-local static adapter set with the R18 live controller class by pointer.
 */
#include "Vtl15CalR18.h"

#include "Vtl15CclR18.h"

namespace Vtl15 {

Vtl15CalR18& Vtl15CalR18::programAdapters()
{
    static Vtl15CalR18 adapters;
    return adapters;
}

void Vtl15CalR18::installForProgram()
{
    Vtl15CclR18::setProgramR18LiveAdapter(&programAdapters());
}

} // namespace Vtl15
