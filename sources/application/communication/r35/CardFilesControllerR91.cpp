#include "CardFilesControllerR91.h"

namespace Vtl {

CardFilesControllerR91::CardFilesControllerR91(std::shared_ptr<const Vtl15::Vtl15IefCardUnit> unit,
                                               QObject* parent)
    : Vtl15::Vtl15CcfR57Card(std::move(unit), parent)
{
}

CardFilesControllerR91::~CardFilesControllerR91() = default;

} // namespace Vtl
