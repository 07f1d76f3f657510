#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// Interface of the binary codecs: each is bound to one record at construction (a pointer, the
// record stays owned by the caller) and turns it into bytes and back.
class Vtl15IssSerializer
{
public:
    virtual ~Vtl15IssSerializer();

    // Appends the record's bytes to output. On failure output is left as it was.
    virtual Status serialize(QByteArray& output) = 0;
    // Parses input into the bound record. On failure the record is left as it was unless the
    // codec documents otherwise.
    virtual Status deserialize(const QByteArray& input) = 0;
};

} // namespace Vtl15
