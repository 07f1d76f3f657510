#pragma once

#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15Status.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace Vtl15 {

class Vtl15ItsR35MeasurementPoint;

// The measurement-point telegram each model of the R35 family speaks, chosen by the connected
// analyzer's firmware against the model's threshold list. The models with a six-layout chain
// (R35, R43, R64, R69, R82) fall back to the frame for a firmware at or above the last
// threshold or another analyzer model; the R57 and the HQZ-R57 have no fallback, so there no
// telegram is chosen and the callers get a status instead, before anything is sent.
namespace R35ModelPointTelegrams {

// The firmware versions at which the point layout of the model's session changes; a model
// without a row of its own gets the list of the R35 session for another model name.
QStringList settingsFormatVersions(const QString& sessionModule);

// A new read or write telegram (empty record) for the point layout of the analyzer; null with
// Status_NotSupported when the model has none for it, else Status_Ok. versions, when given,
// replaces the model's threshold list (a session with a list of its own).
std::unique_ptr<Vtl15ItsR35MeasurementPoint>
create(const QString& sessionModule, const QString& firmware, const QString& analyzerModule,
       bool write, Status& status, const QStringList* versions = nullptr);

// The answer at index checked against the telegram chosen for the analyzer, without moving the
// index: Status_Undefined when none is chosen, else Status_ArgumentInvalid for a missing answer,
// Status_NoMatch for one of another class and Status_OperationError for an error code other
// than Ok, each with its warning; out is the answer unless it is missing or of another class.
// versions as for create.
Status verify(const QString& sessionModule, const QString& firmware, const QString& analyzerModule,
              bool write, const Vtl15CmoR35TelegramList& answers, int index,
              Vtl15ItsR35MeasurementPoint*& out, const QStringList* versions = nullptr);

} // namespace R35ModelPointTelegrams
} // namespace Vtl15
