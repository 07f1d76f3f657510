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

    // Replaces the whole content of output with the record's bytes and answers Status_Ok. On
    // failure it answers why and output is left as it was. Every codec keeps this contract, so a
    // caller may hand in a buffer that already holds something.
    virtual Status serialize(QByteArray& output) = 0;
    // Parses input into the bound record. On failure the record is left as it was unless the
    // codec documents otherwise.
    virtual Status deserialize(const QByteArray& input) = 0;

    // The record's bytes added at the end of output, under the same rule (nothing is added on
    // failure); the images made of parts are built with it.
    Status appendTo(QByteArray& output);
};

} // namespace Vtl15
