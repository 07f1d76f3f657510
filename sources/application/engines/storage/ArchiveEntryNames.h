#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CmgValueMacroType.h"

#include <QtCore/QString>

namespace Vtl15 {

// Names of the entries (sub-files) of an analysis archive. Import writers and readers take every
// name from here so that both sides agree byte for byte; the names reach archive files and must
// never change. Usable from any thread.

QString analyzerEntryName();            // "analyzer": identity of the recording analyzer
QString configEntryName();              // "config": recording configuration of the measurement
QString normConfigEntryName();          // "normConfig": EN 50160 configuration of the recording
QString metaConfigEntryName();          // "metaConfig": archive version and recording time range
QString timeZoneEntryName();            // "tz": the analyzer's time zone
QString gpsEntryName();                 // "gps": GPS positions
QString timeShiftEntryName();           // "ths": clock-resynchronisation records, 12 bytes each
QString recordingPeriodsLogEntryName(); // "rpd": recording periods from the analyzer log
QString logEntryName();                 // "log": bytes of the analyzer log file

QString eventDataEntryName();  // "E/D1": recorded events
QString eventIndexEntryName(); // "E/M1": per-day index of the events
QString eventR1EntryName();    // "E/R1": block kept with the archive by the analysis window

// "E/B1/<key>_<level>": grain level of the event time stamps of one macro type; the key is the
// macro type's hashKey() as 8 lower-case hexadecimal digits.
QString eventTypeGrainEntryName(const Vtl15CmgValueMacroType& macroType, int level);
// "G/B1/ne_<level>", "G/B1/be_<level>", "G/B1/ee_<level>": grain levels of the times of events
// without flag, with flag, and of the end times of flagged events.
QString eventGrainNeEntryName(int level);
QString eventGrainBeEntryName(int level);
QString eventGrainEeEntryName(int level);

// Oscillograms, RMS records and transients: metadata records ("M1"), data ("D1") and the
// key-ordered index ("B1").
QString oscillogramIndexEntryName();
QString oscillogramDataEntryName();
QString oscillogramB1EntryName();
QString rmsIndexEntryName();
QString rmsDataEntryName();
QString rmsB1EntryName();
QString transientIndexEntryName();
QString transientDataEntryName();
QString transientB1EntryName();

// Control signals of kind 1 ("S/M1" ...) or 2 ("S/M2" ...). Another kind logs "invalid
// event.type" and leaves the kind out of the name, which then names no stored entry.
QString signalIndexEntryName(int kind);
QString signalDataEntryName(int kind);
QString signalB1EntryName(int kind);

// Name of an A1 set by its code: 1 "A1/norm", 2 "A1/microadd", 3 "A1/micro", 4 "A1/all", any
// other code "A1".
QString a1SetName(int setCode);
// Short name of a storage averaging ("200z", "1s" ... "2h"). Codes without a name (half period,
// period, 18 and above) log "invalid averaging time" and give an empty text.
QString averagingName(Averaging averaging);

// set "/M": recording periods of an A1 set (pairs of 8-byte time stamps).
QString a1PeriodsEntryName(int setCode);
// set "/c": the column list the import laid the set's records out with.
QString a1ColumnsEntryName(int setCode);
// set "/b" averaging: the A1 records of one storage averaging.
QString a1DataEntryName(int setCode, Averaging averaging);
// set "/ed" averaging and set "/bd" averaging: key-ordered indexes of the records' end and begin
// time stamps (keys in 100 us).
QString a1EndIndexEntryName(int setCode, Averaging averaging);
QString a1BeginIndexEntryName(int setCode, Averaging averaging);
// set "/B/b" averaging level and set "/B/e" averaging level: grain levels of the begin and end
// time stamps of one storage averaging.
QString a1BeginGrainEntryName(int setCode, Averaging averaging, int level);
QString a1EndGrainEntryName(int setCode, Averaging averaging, int level);
// set "/B/osc" level: grain level of the end time stamps of the records that have waveforms.
QString a1OscGrainEntryName(int setCode, int level);

} // namespace Vtl15
