#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15IestA1SchemaSettings.h"

#include "Vtl15CmstAggregateColumnDescriptionRecord.h"

#include <QtCore/QHash>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Vtl15 {

class Vtl15IeaArchiver;

// The column records of the record schemas built for a point's settings, by the kind of import
// that built them and block class: the imports of one point (its record classes, one after the
// other) build each schema once. Importer thread only.
class PqaSchemaRecords final
{
public:
    using Make = std::function<bool(Vtl15CmstAggregateColumnDescriptionRecord& record)>;

    // The record kept for settings, kind and block class; else make's, kept when make succeeds.
    // False when make fails.
    bool record(const std::shared_ptr<const Vtl15IestA1SchemaSettings>& settings,
                std::type_index kind, int blockClass, const Make& make,
                Vtl15CmstAggregateColumnDescriptionRecord& record);

private:
    struct Kept
    {
        // Held, so that the settings a record was built over stay what the pointer names.
        std::shared_ptr<const Vtl15IestA1SchemaSettings> settings;
        std::type_index kind;
        int blockClass = 0;
        Vtl15CmstAggregateColumnDescriptionRecord record;
    };

    std::vector<Kept> m_kept;
};

// What the aggregate import knows of the measurement point a recording was made with: the
// point's settings as the schemas ask them, whether it recorded under EN 50160 (its 10-minute
// rows then keep their begin times) and, when the archive holds oscillograms, whether one is
// stored at the end of a row (those rows enter the oscillogram index of the history band). No
// settings: the point could not be read.
struct PqaRecordedPoint
{
    // Whether the archive holds a waveform at the end of a row of the main averaging time. Asked
    // from one thread at a time.
    using WaveformTest = std::function<bool(Vtl15CmtDateTime rowEnd)>;

    std::shared_ptr<const Vtl15IestA1SchemaSettings> settings;
    bool en50160 = false;
    // Empty: no oscillograms, no oscillogram index.
    WaveformTest hasWaveform;
    // Shared by the copies of the point that the imports of its classes take.
    std::shared_ptr<PqaSchemaRecords> schemaRecords = std::make_shared<PqaSchemaRecords>();
};

// Reads the recorded point of an archive from its stored settings image ("config"). The
// program installs one at start-up (the settings layer that reads an image lies above the
// import); called on the importer thread.
using PqaRecordedPointSource = std::function<PqaRecordedPoint(const Vtl15IeaArchiver& archive)>;

// The source every model's aggregate step reads its point through: set once at start-up (before
// any import), read on the importer thread (both under one lock). Empty until installed.
void setPqaRecordedPointSource(PqaRecordedPointSource source);
PqaRecordedPointSource pqaRecordedPointSource();

} // namespace Vtl15
