#pragma once

#include "Vtl15ImsR26FileSeekInfo.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// The window of an R26 file read: it may start anywhere but must not run past the end of the
// 4096-byte block that holds its first 512-byte sector, so (offset mod 512) + count is at most
// 4096.
class Vtl15CmsR26FileSeekInfoRead : public Vtl15ImsR26FileSeekInfo
{
public:
    static constexpr quint32 kSectorBytes = 512;
    static constexpr quint32 kBlockBytes = 4096;

    Vtl15CmsR26FileSeekInfoRead() = default;
    Vtl15CmsR26FileSeekInfoRead(const Vtl15CmsR26FileSeekInfoRead&) = default;
    Vtl15CmsR26FileSeekInfoRead& operator=(const Vtl15CmsR26FileSeekInfoRead&) = default;
    ~Vtl15CmsR26FileSeekInfoRead() override;

    using Vtl15ImsR26FileSeekInfo::isValid;
    bool isValid(quint32 offset, quint32 size) const override;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26FileSeekInfoRead)
