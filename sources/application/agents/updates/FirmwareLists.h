#pragma once

#include "Analyzer.h"
#include "FirmwareEntry.h"
#include "SupportedFirmwareVersions.h"

#include <QtCore/QSet>
#include <QtCore/QString>

namespace Updates {

class FirmwareUpdateSettings;

// The folder of the firmware files, the firmware database and the changelog pages:
// <generic data>/Tarvos/firmwaresVtl/ (with a final separator).
QString firmwareDirectory();
// Writes the whole file through QSaveFile, creating its folder; false when any step failed (the
// old file then stays as it was), or when the file is an unreadable one that could not be kept
// aside (Vtl15::isWriteRefused).
bool writeWholeFile(const QString& path, const QByteArray& bytes);
// Reads the whole file; empty when it is missing or unreadable.
QByteArray readWholeFile(const QString& path);
// Reads a record file the program keeps and writes again (the firmware database, the versions
// announced to the user, the models downloaded without asking); empty when it is missing. A file
// that is there but does not read as such a file at all reads as empty too (one the writer cannot
// have written: cut short before its last line feed, holding a zero byte, or without one record
// of at least minimumFields fields; one that cannot be read), and is first kept aside beside
// itself and noted for the user to be told (Vtl15::keepUnreadableUserFile), so that the next
// write cannot reach it. An empty file is the empty list the writer writes.
QByteArray readRecordFile(const QString& path, int minimumFields);

// The versions delivered with the program (33 entries).
SupportedFirmwareVersions builtInSupportedFirmwareVersions();
// The built-in table, raised by the versioned local file, raised by the server's list for this
// program version. Downloads (bounded): not for the GUI thread.
SupportedFirmwareVersions supportedFirmwareVersions(const FirmwareUpdateSettings& settings);
// "FIRMWARE_UPDATES/<program version>" of the server; empty when the download fails.
SupportedFirmwareVersions remoteSupportedFirmwareVersions();
// Raises every key of the target whose source version is greater (numbers, part by part);
// returns the raised keys.
QSet<Analyzer> mergeNewer(SupportedFirmwareVersions& target,
                          const SupportedFirmwareVersions& source);
// The server's entry of one firmware version ("FIRMWARE_UPDATES/<model><hardware>", records
// "version|url|md5"): the first record whose version reads as exactly that version (so 1.58.0
// never selects 1.58.01); empty when there is none.
FirmwareEntry remoteFirmwareEntry(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version);
// The same from a list already at hand.
FirmwareEntry firmwareEntryOfList(const QByteArray& listText,
                                  const Vtl15::Vtl15CmgVersion& version);

} // namespace Updates
