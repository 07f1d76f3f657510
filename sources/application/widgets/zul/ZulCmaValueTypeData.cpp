/*
 * Holds just the destructor; the model's behaviour comes from its base.
 */
#include "ZulCmaValueTypeData.h"

namespace Zul {

ZulCmaValueTypeData::~ZulCmaValueTypeData() = default;

} // namespace Zul
