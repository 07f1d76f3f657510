#pragma once

#include "AnalyzerIdentityRecord.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

// Decoding of the AES-coded identification records of the R57 and R91 families, as read from an
// analyzer, its memory card or an archive's "analyzer" entry. Callers told that bytes are not such
// a record fall back to the legacy identity format where they have one. Any thread.

// The decoded record, or null when the bytes are not a current-format record: not 112 bytes,
// not decodable with the analyzer key, or naming a model outside the list of the R57 and R91
// families. status, when given, tells which: Status_Ok, Status_SizeInvalid, Status_NotSet (no
// analyzer key configured; the key source has logged which setting is missing),
// Status_ArgumentInvalid (decoding failed) or Status_NoMatch (other model).
std::unique_ptr<AnalyzerIdentityRecord> decodeIdentityRecord(const QByteArray& bytes,
                                                             Status* status = nullptr);

// The model name with its variant suffix ("-PS" for the variant letter 'P').
QString identityRecordModelName(const AnalyzerIdentityRecord& record);

// True when the model name is one of the Linux meters (exact, case-sensitive; see ModelFacts).
bool isIdentityRecordModel(const AnalyzerIdentityRecord& record);

// Model name, firmware version text and serial number of a valid record. False, with the three
// texts left as they were, when the bytes are not a valid record.
bool readAnalyzerIdentity(QString& modelName, QString& firmwareVersion, QString& serialNumber,
                          const QByteArray& bytes);

// The firmware version text of a valid record; a null text otherwise.
QString identityFirmwareVersion(const QByteArray& bytes);

// "major.minor" with the minor number at least two digits wide: 3, 5 -> "3.05"; 1, 120 -> "1.120".
QString firmwareVersionText(quint8 major, quint8 minor);

// The bytes up to the first NUL (all of them when there is none), one character per byte.
QString asciiUntilNul(const QByteArray& bytes);

} // namespace Vtl15
