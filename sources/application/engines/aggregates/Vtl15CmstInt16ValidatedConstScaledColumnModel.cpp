#include "Vtl15CmstInt16ValidatedConstScaledColumnModel.h"

namespace Vtl15 {

double Vtl15CmstInt16ValidatedConstScaledColumnModel::value() const
{
    const qint16 stored = raw();
    if (stored == -1 || stored == -2)
        return qQNaN();
    return stored * scale();
}

} // namespace Vtl15
