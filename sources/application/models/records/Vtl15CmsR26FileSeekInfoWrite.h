#pragma once

#include "Vtl15ImsR26FileSeekInfo.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// The window of an R26 file write: whole 4096-byte blocks, so the offset is a multiple of 4096
// and the count at most 4096.
class Vtl15CmsR26FileSeekInfoWrite : public Vtl15ImsR26FileSeekInfo
{
public:
    static constexpr quint32 kBlockBytes = 4096;

    Vtl15CmsR26FileSeekInfoWrite() = default;
    Vtl15CmsR26FileSeekInfoWrite(const Vtl15CmsR26FileSeekInfoWrite&) = default;
    Vtl15CmsR26FileSeekInfoWrite& operator=(const Vtl15CmsR26FileSeekInfoWrite&) = default;
    ~Vtl15CmsR26FileSeekInfoWrite() override;

    using Vtl15ImsR26FileSeekInfo::isValid;
    bool isValid(quint32 offset, quint32 size) const override;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26FileSeekInfoWrite)
