#pragma once

#include "SimR35Identity.h"
#include "SimRecordingSignal.h"
#include "SimRecordingWriter.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl {

// A whole recording card of an R35-family analyzer: the card of SimCard (identification file
// coded with the key, the points' configuration files POINTn/POINTn.PQC and NORM.CFG), the log
// OQTR35.LOG with the plans' start and stop lines, and the recording files of every plan
// written from the signal. Tests write it straight into a folder; the simulator's card uses it
// with --recording-days.
class SimRecordingCard
{
public:
    static bool write(const QString& folder, const SimR35Identity& identity,
                      const QByteArray& identityKey, const SimRecordingSignal& signal,
                      const QVector<SimRecordingWriter::Plan>& plans, quint32 seed = 1);
    // Only the log and the recording files, over a card SimCard has written.
    static bool writeRecording(const QString& folder, const SimRecordingSignal& signal,
                               const QVector<SimRecordingWriter::Plan>& plans);

    // The signal and plans of the simulator's card: point 1 recording for days whole days from
    // midnight of firstDay, with a dip of L1 to 115 V for 100 ms, a swell of L2 to 264.5 V for
    // 60 ms and an interruption of L3 for 1 s on each day.
    static SimRecordingSignal standardSignal(const QDate& firstDay, int days);
    static QVector<SimRecordingWriter::Plan> standardPlans(const QDate& firstDay, int days);
};

} // namespace Vtl
