#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// One kind of file the program can be handed to open: says whether a file is of that kind
// (looking into it without changing anything on disk) and which kind number it gives.
class Vtl15IefFileTypeMatcher
{
public:
    virtual ~Vtl15IefFileTypeMatcher() = default;

    // True when the file at path is of this kind; false on any failure (missing, unreadable,
    // other content).
    virtual bool matches(const QString& path) const = 0;
    virtual int fileType() const = 0;
};

} // namespace Vtl15
