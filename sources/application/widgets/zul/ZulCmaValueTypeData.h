#pragma once

#include "ZulCmlValueTypeData.h"

namespace Zul {

// The selection model an embedder creates; it behaves as its base.
class ZulCmaValueTypeData final : public ZulCmlValueTypeData
{
    Q_OBJECT

public:
    using ZulCmlValueTypeData::ZulCmlValueTypeData;
    ~ZulCmaValueTypeData() override;
};

} // namespace Zul
