#pragma once

#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

class Vtl15IeimRawDataFeeder;

// Makes the feeders of one import, one per data kind (file extension such as "PQA" or "VOV"),
// over the import's recording, point and range. Importer thread only.
class Vtl15IeimRawDataFeederFactory
{
public:
    virtual ~Vtl15IeimRawDataFeederFactory() = default;

    // A new feeder; null when the recording cannot be read.
    virtual std::unique_ptr<Vtl15IeimRawDataFeeder>
    createFeeder(const QString& extension) const = 0;
    // The bytes a feeder of the kind would deliver; 0 without a feeder.
    virtual quint64 totalSize(const QString& extension) const;
};

} // namespace Vtl15
