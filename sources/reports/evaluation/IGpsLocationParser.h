#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Reports {

// Picks the position line of one measurement point out of a recording's position entry.
class IGpsLocationParser
{
public:
    virtual ~IGpsLocationParser() = default;

    // The line of the index (point number minus one) without its prefix.
    virtual QString parse(const QByteArray& entry, quint8 lineIndex) const = 0;
};

} // namespace Reports
