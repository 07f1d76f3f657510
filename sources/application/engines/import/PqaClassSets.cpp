/*
 * Folds block classes into one set code; {1, 1} gives 0, having two entries.
 */
#include "PqaClassSets.h"

namespace Vtl15 {

int pqaClassSetCode(const QVector<int>& classes)
{
    if (classes.contains(1) && classes.contains(2))
        return 3;
    if (classes.size() == 1)
        return classes.first();
    return 0;
}

} // namespace Vtl15
