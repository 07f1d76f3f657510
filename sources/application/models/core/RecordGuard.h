#pragma once

#include <QtCore/QDebug>

namespace Vtl15 {

// True, with the warning "null pointer", when a codec or converter was built without the object it
// works on. Codecs and converters hold their records by pointer; every entry point checks them.
inline bool missingRecord(const void* record)
{
    if (record)
        return false;
    qWarning() << "null pointer";
    return true;
}

} // namespace Vtl15
