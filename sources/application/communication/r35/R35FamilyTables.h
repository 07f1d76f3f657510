#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Imo.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <atomic>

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

// The file transfers from the analyzer whose receive rate the debug output shows.
enum class TransferRateKind {
    // Block by block through the file operations.
    FileBlocks = 0,
    // A whole file in containers through the file-operations transport.
    FileContainers = 1,
    // The block reads of the files handler.
    HandlerReads = 2
};
constexpr int kTransferRateKinds = 3;

// When the last transfer of each kind began, in milliseconds since the epoch, 0 (null) until the
// first: process-wide, set and read by the links of every thread, hence atomic.
std::array<std::atomic<qint64>, kTransferRateKinds>& transferRateStartTimes();
// Marks the start of a transfer of the kind now.
void startTransferRate(TransferRateKind kind);
// The receive-rate line of bytes received in elapsedMs: "\t  |  Rx: " with the rate in B, KB, MB
// or GB per second and one decimal (the C locale: the log does not follow the user's). An
// elapsed time below 1 ms counts as 1 ms.
QString receiveRateText(qint64 bytes, qint64 elapsedMs);
// The line for bytes received since the kind's transfer began; an empty text while it never
// began.
QString transferRateText(TransferRateKind kind, qint64 bytes);

} // namespace Vtl15
