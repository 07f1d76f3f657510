#pragma once

#include "Vtl15IestA1SchemaSettings.h"

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15IeaArchiver;

// What the aggregate import knows of the measurement point a recording was made with: the
// point's settings as the schemas ask them, and whether it recorded under EN 50160 (its
// 10-minute rows then keep their begin times). No settings: the point could not be read.
struct PqaRecordedPoint
{
    std::shared_ptr<const Vtl15IestA1SchemaSettings> settings;
    bool en50160 = false;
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
