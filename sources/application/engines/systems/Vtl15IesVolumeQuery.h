#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Asks the operating system how much space the volume of a path offers to the user.
class Vtl15IesVolumeQuery
{
public:
    virtual ~Vtl15IesVolumeQuery() = default;

    // The bytes available to the user on the volume holding path; false when the volume cannot
    // be queried (available untouched).
    virtual bool availableBytes(const QString& path, quint64& available) const = 0;
};

} // namespace Vtl15
