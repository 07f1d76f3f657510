#pragma once

#include "Vtl15Action.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmgR35Consts.h"
#include "Vtl15RegistrationPeriod.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Fixed code tables of the settings converters: the document's codes to the codes of the
// analyzers' records and back. Each table is built once, on first use, and never changed; safe
// to read from any thread. A key a table lacks is never an error here: look it up with
// findCode() and decide what the missing key means at the call site.

// The value of key in table; false (value untouched) when the table has no such key.
template <typename K, typename V>
bool findCode(const Vtl15CmgMap<K, V>& table, K key, V& value)
{
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return false;
    value = it.value();
    return true;
}

// Recording period of a measurement point to the record's registration interval: 1-1 to 4-4.
const Vtl15CmgMap<RegistrationPeriod, Vtl15CmgR35Consts::RegIntervalNumber>&
periodIntervalNumbers();

// Recording action of the control section to the R35 registration-control byte: 0 (change
// point) 0, 1 (stop) 1, 3 (start) 2. An action without an entry is sent as kR35DefaultActionCode.
const Vtl15CmgMap<Action, quint8>& r35ActionCodes();
constexpr quint8 kR35DefaultActionCode = 0;

// The same for the R18: 1 (stop) 1, 3 (start) 2. An action without an entry (0 or 2) is sent as
// kR18DefaultActionCode.
const Vtl15CmgMap<Action, quint8>& r18ActionCodes();
constexpr quint8 kR18DefaultActionCode = 1;

// Transients sampling frequency of the document ("Disabled" 0, "10MHz" 1 ... "100kHz" 5) to the
// transients group's code (10 MHz 0 ... 100 kHz 4). "Disabled" has no code of its own on the
// analyzer side and shares the 10 MHz code.
const Vtl15CmgMap<int, int>& transientSamplingFrequencyDeviceCodes();
// The transients group's code (0 to 4) to the document's code (1 to 5).
const Vtl15CmgMap<int, int>& transientSamplingFrequencyDocumentCodes();

} // namespace Vtl15
