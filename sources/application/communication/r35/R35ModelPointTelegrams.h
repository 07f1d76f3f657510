#pragma once

#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15Status.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace Vtl15 {

class Vtl15CcsTelegramFactory;
class Vtl15ItsR35MeasurementPoint;

// The measurement-point telegram each model of the R35 family speaks, chosen by the connected
// analyzer's firmware against the model's threshold list. The models with a six-layout chain
// (R35, R43, R64, R69, R82) fall back to the frame for a firmware at or above the last
// threshold or another analyzer model; the R57 and the HQZ-R57 have no fallback, so there no
// telegram is chosen and the callers get a status instead, before anything is sent.
namespace R35ModelPointTelegrams {

// The firmware versions at which the point layout of the model's session changes, for the
// sessions that take their list from here by their module name (the R57 line, the R69 and the
// R82); any other module name gets the list of the R35 session.
QStringList settingsFormatVersions(const QString& sessionModule);

// A new read or write telegram (empty record) for the point layout of the analyzer, chosen by the
// factory's threshold list, asked afresh, and its module name; null with Status_NotSupported when
// the model has none for it, else Status_Ok.
std::unique_ptr<Vtl15ItsR35MeasurementPoint> create(const Vtl15CcsTelegramFactory& factory,
                                                    const QString& firmware,
                                                    const QString& analyzerModule, bool write,
                                                    Status& status);
// The same for a session known by its module name alone, with the list settingsFormatVersions
// above gives that name.
std::unique_ptr<Vtl15ItsR35MeasurementPoint> create(const QString& sessionModule,
                                                    const QString& firmware,
                                                    const QString& analyzerModule, bool write,
                                                    Status& status);

// The answer at index checked against the telegram chosen for the analyzer, without moving the
// index: Status_Undefined when none is chosen, else Status_ArgumentInvalid for a missing answer,
// Status_NoMatch for one of another class and Status_OperationError for an error code other
// than Ok, each with its warning; out is the answer unless it is missing or of another class.
// The second form knows the session by its module name alone, as create does.
Status verify(const Vtl15CcsTelegramFactory& factory, const QString& firmware,
              const QString& analyzerModule, bool write, const Vtl15CmoR35TelegramList& answers,
              int index, Vtl15ItsR35MeasurementPoint*& out);
Status verify(const QString& sessionModule, const QString& firmware, const QString& analyzerModule,
              bool write, const Vtl15CmoR35TelegramList& answers, int index,
              Vtl15ItsR35MeasurementPoint*& out);

} // namespace R35ModelPointTelegrams
} // namespace Vtl15
