#pragma once

#include "Vtl15IesVolumeQuery.h"

namespace Vtl15 {

// The volume query of this platform, through QStorageInfo. Stateless; any thread.
class Vtl15CesStorageVolumeQuery final : public Vtl15IesVolumeQuery
{
public:
    // False for a path whose volume is not valid or not ready.
    bool availableBytes(const QString& path, quint64& available) const override;
};

} // namespace Vtl15
