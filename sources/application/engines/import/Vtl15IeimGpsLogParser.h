#pragma once

#include <QtCore/QByteArray>

namespace Vtl15 {

// Finds the GPS positions an analyzer wrote into its log and gives them as the text of the
// archive's "gps" entry.
class Vtl15IeimGpsLogParser
{
public:
    virtual ~Vtl15IeimGpsLogParser() = default;

    virtual Vtl15IeimGpsLogParser& parse(const QByteArray& log) = 0;
    virtual QByteArray serialize() const = 0;
};

} // namespace Vtl15
