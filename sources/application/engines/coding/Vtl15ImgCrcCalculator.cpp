#include "Vtl15ImgCrcCalculator.h"

namespace Vtl15 {

Vtl15ImgCrcCalculator::~Vtl15ImgCrcCalculator() = default;

} // namespace Vtl15
