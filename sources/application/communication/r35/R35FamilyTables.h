#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Imo.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// The fixed tables of the R35-family drivers, built once on first use and never changed.

// The least time in milliseconds between two lone batch members of one kind: the batch
// controller postpones a batch whose only member is of such a kind while less has passed since
// the time it recorded for the kind. Kinds without a row are never postponed.
const Vtl15CmgMap<Vtl15Imo::Operation, int>& operationIntervalTable();

// The text with which the decoded identification file ("ID.OQT") of each model begins, by the
// model's name ("OQT-R64", "HQZ-R57"); an empty text for a model without a row.
const Vtl15CmgMap<QString, QByteArray>& identificationPrefixTable();
QByteArray identificationPrefix(const QString& model);
// True when the decoded identification file begins with the model's whole prefix; never for a
// model without one.
bool recognisesIdentification(const QString& model, const QByteArray& decoded);

// The built-in default-settings resource of each model's sessions (connected and card), by the
// session's module name; the R35's own (kR35DefaultSettings) for a model without a row, among
// them the R57 line, whose sessions keep the R35 defaults.
const Vtl15CmgMap<QString, QString>& defaultSettingsResourceTable();
QString defaultSettingsResource(const QString& model);

} // namespace Vtl15
