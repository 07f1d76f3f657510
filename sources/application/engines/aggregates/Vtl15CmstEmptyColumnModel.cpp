/*
 * Builds a column on a shared null row pointer, with a size of 0 because it occupies no row bytes.
 */
#include "Vtl15CmstEmptyColumnModel.h"

namespace Vtl15 {

// Static because the base class is handed its address, which must stay valid.
const uchar* const Vtl15CmstEmptyColumnModel::kNoRow = nullptr;

Vtl15CmstEmptyColumnModel::Vtl15CmstEmptyColumnModel(const Vtl15CmgValueTypeWithUnit& quantity)
    : Vtl15ImstAggregateColumnModel(&kNoRow, quantity)
{
}

double Vtl15CmstEmptyColumnModel::value() const
{
    return qQNaN();
}

double Vtl15CmstEmptyColumnModel::size() const
{
    return 0;
}

} // namespace Vtl15
