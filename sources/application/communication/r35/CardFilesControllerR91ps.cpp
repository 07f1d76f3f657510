#include "CardFilesControllerR91ps.h"

namespace Vtl {

CardFilesControllerR91ps::CardFilesControllerR91ps(
    std::shared_ptr<const Vtl15::Vtl15IefCardUnit> unit, QObject* parent)
    : Vtl15::Vtl15CcfR57Card(std::move(unit), parent)
{
}

CardFilesControllerR91ps::~CardFilesControllerR91ps() = default;

} // namespace Vtl
