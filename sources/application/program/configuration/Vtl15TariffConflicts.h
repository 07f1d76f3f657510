#pragma once

#include "Vtl15MessageId.h"

#include <QtCore/QStringList>

#include <functional>

namespace Vtl15 {

class Vtl15Cpc;

// Shows a message of the dialog catalogue by its number with a list of texts.
using MessageDisplay = std::function<void(int message, const QStringList& texts)>;

// The start-up check of the energy tariffs: rechecks the zones of the configuration's multi-zone
// tariff and, when they conflict, shows the conflict message with the warnings. Returns the
// warnings (empty when the zones are fine; then nothing is shown).
QStringList checkTariffConflicts(Vtl15Cpc& configuration, const MessageDisplay& display);

} // namespace Vtl15
