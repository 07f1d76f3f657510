#include "CardFilesControllerJmvR91.h"

namespace Vtl {

CardFilesControllerJmvR91::CardFilesControllerJmvR91(
    std::shared_ptr<const Vtl15::Vtl15IefCardUnit> unit, QObject* parent)
    : Vtl15::Vtl15CcfR57Card(std::move(unit), parent)
{
}

CardFilesControllerJmvR91::~CardFilesControllerJmvR91() = default;

} // namespace Vtl
