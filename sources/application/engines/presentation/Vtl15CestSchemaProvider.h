#pragma once

#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CestO1Schema.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IestASchema.h"

#include <memory>

namespace Vtl15 {

class Vtl15IeaArchiver;

// The layout of an archive's aggregated tables: the measurement point the recording was made
// with, the A1 schema its settings give for a schema kind (0 user, 1 standard, 2 fast stream,
// 3 fast stream with standard, 4 all) and its O1 schema. Built completely in the constructor; on
// the caller's thread; the schemas read the provider's point, so they live exactly as long as the
// provider. The A1 schema's lists are built once, the first time each is asked.
class Vtl15CestSchemaProvider
{
public:
    Vtl15CestSchemaProvider(const Vtl15IeaArchiver& archive, int kind);
    virtual ~Vtl15CestSchemaProvider();

    Vtl15CestSchemaProvider(const Vtl15CestSchemaProvider&) = delete;
    Vtl15CestSchemaProvider& operator=(const Vtl15CestSchemaProvider&) = delete;

    const Vtl15CpsMeasurementPoint& point() const { return *m_point; }
    const Vtl15CpsGeneral& general() const { return m_point->general(); }
    const Vtl15CpsAggregate& aggregate() const { return m_point->aggregate(); }
    // The point as the schemas and table readers ask it.
    const Vtl15CestA1SchemaSettingsAdapter& settings() const { return m_settings; }
    // Null for a kind without a schema (a supported firmware and a kind outside 0-4), and where
    // the archive's records were laid out with other columns than the schema gives.
    const Vtl15IestASchema* a1Schema() const { return m_a1Schema.get(); }
    // False when the archive's records of the kind were laid out with other columns than its
    // schema gives (an archive imported by a build whose schemas differ): they are not read.
    bool columnsAgree() const { return m_columnsAgree; }
    // Whether the records of every kind read with the columns its schema gives.
    static bool archiveColumnsAgree(const Vtl15IeaArchiver& archive);
    // The point's recorded waveforms and RMS channels.
    const Vtl15CestO1Schema& o1Schema() const { return m_o1Schema; }

private:
    std::unique_ptr<Vtl15CpsMeasurementPoint> m_point;
    Vtl15CestPointPresentationProvider m_provider;
    Vtl15CestA1SchemaSettingsAdapter m_settings;
    std::unique_ptr<Vtl15IestASchema> m_a1Schema;
    bool m_columnsAgree = true;
    Vtl15CestO1Schema m_o1Schema;
};

} // namespace Vtl15
