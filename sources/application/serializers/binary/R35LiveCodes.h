#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmmR35Consts.h"
#include "Vtl15CmmR35Waveforms.h"
#include "Vtl15Frequency.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>

namespace Vtl15 {

// The code tables of the R35 live telegrams, built once and read-only.
namespace R35LiveCodes {

// Measurements request: the flag of each wire's phase values.
const Vtl15CmgMap<Wire, quint16>& parametersWireFlags();
// Harmonics request: the wire byte and the quantity flags; the extended form adds 1024.
const Vtl15CmgMap<Wire, quint8>& harmonicsWireCodes();
const Vtl15CmgMap<Vtl15CmmR35Consts::HarmonicQuantity, quint16>&
harmonicQuantityCodes(bool extended);
// The values per wire of each quantity in an answer, and the order of the quantities there.
const Vtl15CmgMap<Vtl15CmmR35Consts::HarmonicQuantity, int>& harmonicValueCounts();
const QList<Vtl15CmmR35Consts::HarmonicQuantity>& harmonicAnswerOrder();
// Waveforms: format, channel and frequency codes; the quantities and wires in answer order.
const Vtl15CmgMap<Vtl15CmmR35Waveforms::DataFormat, quint8>& waveformFormatCodes();
const Vtl15CmgMap<Wire, quint8>& waveformWireCodes();
const Vtl15CmgMap<Frequency, quint8>& waveformFrequencyCodes();
const QList<int>& waveformQuantities();
const QList<Wire>& waveformWires();

} // namespace R35LiveCodes
} // namespace Vtl15
