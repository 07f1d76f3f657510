#pragma once

#include "SimR35Identity.h"
#include "SimRecordingSignal.h"
#include "SimRecordingWriter.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl15 {
class Vtl15ImgDirTreeLayout;
}

namespace Vtl {

// A whole recording card of an R35-family analyzer: the card of SimCard (identification file
// coded with the key, the points' configuration files POINTn/POINTn.PQC and NORM.CFG), the log
// the log (OQTR35.LOG, or the model's own name in its layout) with the plans' start and stop lines, and the recording files of every plan
// written from the signal. Tests write it straight into a folder; the simulator's card uses it
// with --recording-days.
class SimRecordingCard
{
public:
    // What a point recorded against a norm keeps: the norm's record beside the user's (the
    // recording the program names "Standard, User"), or the norm's record alone ("Standard"):
    // none of the user's quantities registered, so the analyzer writes no block of the user's
    // record. Its voltage events are registered either way.
    enum class RecordedData {
        StandardAndUser,
        StandardOnly
    };

    static bool write(const QString& folder, const SimR35Identity& identity,
                      const QByteArray& identityKey, const SimRecordingSignal& signal,
                      const QVector<SimRecordingWriter::Plan>& plans, quint32 seed = 1);
    // Only the log and the recording files, over a card SimCard has written; the log has the
    // name of layout (the R35 layout's when null).
    static bool writeRecording(const QString& folder, const SimRecordingSignal& signal,
                               const QVector<SimRecordingWriter::Plan>& plans,
                               const Vtl15::Vtl15ImgDirTreeLayout* layout = nullptr);

    // What --recording-days adds to the card the simulator wrote for identity: standardPlans
    // and standardSignal from firstDay, the aggregate blocks in the record the program's import
    // reads them in (SimAggregatePayload, from the point's configuration file). The R35 family
    // records point 1 (log and POINT1 files) with recordingConfiguration as its configuration;
    // the Linux-based meters record recording 1 in the folder their card layout names
    // (RG000001) with its identity block coded with identityKey, the log and part files; the R26
    // family writes its own log, point configuration and day files (SimR26Recording::writeDays).
    // Installs the program's models, whose layouts and adapters it reads.
    // mains is the point's mains system code and normName the built-in norm the R35 family's
    // point 1 is evaluated against (its NORM.CFG; the card's default when empty): a
    // micro-installation norm records in that norm's registration mode with its 10-second
    // additional averaging, an IEEE 519 norm in the IEEE 519 mode. The point file is as the
    // model's card keeps it (the R43 line's in the second layout, SimSecondLayoutCard), or with
    // framePoints the frame whatever the model: the image a simulated model hands over its link
    // (SimCard::simulatorDataFolder), which keeps every mode. averageWaveforms logs the
    // averaging's waveforms too (the R35 family's cards): the configuration says so, and an
    // oscillogram lies at the end of every block of the user's record. data StandardOnly records
    // the norm's record alone (false with a warning for a model, layout or norm that keeps no
    // norm record, and for the R26 family and the Linux-based meters, which keep none here).
    static bool writeDays(const QString& folder, const SimR35Identity& identity,
                          const QByteArray& identityKey, const QDate& firstDay, int days,
                          int mains = kDefaultMains, const QString& normName = QString(),
                          bool framePoints = false, bool averageWaveforms = false,
                          RecordedData data = RecordedData::StandardAndUser);

    // The mains system code of the signal's three-phase system with a neutral.
    static constexpr int kDefaultMains = 3;
    // Whether code is a mains system a recording's point may be connected to: 1 to 12, and the
    // inverters' systems: 1-phase (14), 3-phase without (15) and with (16) the neutral.
    static bool isRecordedMains(int code);
    // Whether the built-in norm of normName is a micro-installation norm.
    static bool isMicroinstallationsNorm(const QString& normName);
    // Whether the built-in norm of normName is an IEEE 519 norm (of any voltage level).
    static bool isIeee519Norm(const QString& normName);
    static bool isNec22087Norm(const QString& normName);

    // The recording configuration of point 1 that --recording-days writes (frame of revision 9
    // and its CRC, as SimCard::configurationBytes): the default one with the averages, least and
    // largest values of the voltage and the frequency and the active-energy counters (their
    // instantaneous values) recorded, and the voltage events (with their oscillograms)
    // registered, of a three-phase system with a neutral and clamps on its phases (the signal's
    // phases), as the events and oscillograms of the card need; evaluated against EN 50160 (the
    // norm of the card's NORM.CFG) unless told otherwise. writeDays takes the norm's
    // configuration for the R35 family's cards where the model keeps the norm's record (the
    // separate records of the newer block headers) and writes that record too. The active and
    // reactive powers of the phases and the total are recorded as their averages. mains is the
    // point's mains system code; microinstallations evaluates against a micro-installation norm
    // (its registration mode of the 10-second additional averaging), ieee519 against an
    // IEEE 519 norm (the IEEE 519 mode) and nec22087 against a load-study norm after NEC 220.87
    // (the NEC 220.87 mode) instead of EN 50160.
    // averageWaveforms has the voltages' waveforms logged at the end of every averaging interval.
    // Without userQuantities no group registers a value of the user's record (its averages,
    // least, largest or instantaneous values); the voltage events stay registered.
    static QByteArray recordingConfiguration(bool evaluatedAgainstNorm = true,
                                             int mains = kDefaultMains,
                                             bool microinstallations = false, bool ieee519 = false,
                                             bool nec22087 = false, bool averageWaveforms = false,
                                             bool userQuantities = true);

    // The signal and plans of the simulator's card: point 1 recording for days whole days from
    // midnight of firstDay, with a dip of L1 to 115 V for 100 ms, a swell of L2 to 264.5 V for
    // 60 ms and an interruption of L3 for 1 s on each day; the energy counters start at midnight
    // of firstDay.
    static SimRecordingSignal standardSignal(const QDate& firstDay, int days);
    static QVector<SimRecordingWriter::Plan> standardPlans(const QDate& firstDay, int days);
};

} // namespace Vtl
