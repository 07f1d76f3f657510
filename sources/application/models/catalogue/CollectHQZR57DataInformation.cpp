/*
 * Names its card layout through a temporary FileSystemHQZR57Provider, whose model name the base
 * class copies and keeps.
 */
#include "CollectHQZR57DataInformation.h"

#include "FileSystemHQZR57Provider.h"

namespace Vtl {

CollectHQZR57DataInformation::CollectHQZR57DataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(FileSystemHQZR57Provider().modelName(), parent)
{
}

CollectHQZR57DataInformation::~CollectHQZR57DataInformation() = default;

} // namespace Vtl
