#pragma once

#include "Vtl15Status.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Reads the keys of a time range at a bit resolution from a grain index: only keys that start a
// new bucket of 2^finestLevel are returned.
class IebGrainReader
{
public:
    virtual ~IebGrainReader() = default;

    virtual Status attach() = 0;
    virtual Status detach() = 0;
    // Ascending keys in [from, to] of the levels finestLevel..coarsestLevel; empty when from or to
    // is the invalid key.
    virtual QVector<quint64> keys(quint64 from, quint64 to, int finestLevel, int coarsestLevel) = 0;
};

} // namespace Vtl15
