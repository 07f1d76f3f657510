#pragma once

#include "Vtl15IeimRawDataFeederFactory.h"

namespace Vtl15 {

class Vtl15CmimSqlImportContex;

// The event feeders of an earlier-generation analysis file: whatever kind is asked for, a feeder
// of the database's "vov" table over the recorded range of the context. Importer thread only.
class Vtl15CeimR26SqlVOVRawDataFeederFactory final : public Vtl15IeimRawDataFeederFactory
{
public:
    // The context must outlive the factory and its feeders.
    explicit Vtl15CeimR26SqlVOVRawDataFeederFactory(Vtl15CmimSqlImportContex* context);

    // Null without a context or an open database.
    std::unique_ptr<Vtl15IeimRawDataFeeder> createFeeder(const QString& extension) const override;

private:
    Vtl15CmimSqlImportContex* m_context = nullptr;
};

} // namespace Vtl15
