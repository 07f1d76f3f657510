#include "SimRecordingCard.h"

#include "SimCard.h"

#include "Vtl15CmgR35DirTreeLayout.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>

namespace Vtl {

namespace {

constexpr qint64 kMsPerDay = 86400000;
constexpr qint64 kMsPerHour = 3600000;

} // namespace

bool SimRecordingCard::write(const QString& folder, const SimR35Identity& identity,
                             const QByteArray& identityKey, const SimRecordingSignal& signal,
                             const QVector<SimRecordingWriter::Plan>& plans, quint32 seed)
{
    const bool generated = SimCard::generate(folder, identity, seed, {}, identityKey);
    return writeRecording(folder, signal, plans) && generated;
}

bool SimRecordingCard::writeRecording(const QString& folder, const SimRecordingSignal& signal,
                                      const QVector<SimRecordingWriter::Plan>& plans)
{
    bool ok = true;
    const QString logPath = QDir(folder).filePath(Vtl15::Vtl15CmgR35DirTreeLayout().logFileName());
    QSaveFile log(logPath);
    const QByteArray text = SimRecordingWriter::log(plans);
    if (!log.open(QIODevice::WriteOnly) || log.write(text) != text.size() || !log.commit()) {
        qWarning() << "unable to write the card file" << logPath;
        ok = false;
    }
    for (const SimRecordingWriter::Plan& plan : plans)
        ok = SimRecordingWriter::write(folder, signal, plan) && ok;
    return ok;
}

SimRecordingSignal SimRecordingCard::standardSignal(const QDate& firstDay, int days)
{
    SimRecordingSignal signal;
    const qint64 start = QDateTime(firstDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    for (int day = 0; day < days; ++day) {
        const qint64 midnight = start + day * kMsPerDay;
        signal.addDisturbance(
            {SimDisturbance::Dip, 0, midnight + 2 * kMsPerHour + 250, 100, 115.0});
        signal.addDisturbance(
            {SimDisturbance::Swell, 1, midnight + 9 * kMsPerHour + 500, 60, 264.5});
        signal.addDisturbance(
            {SimDisturbance::Interruption, 2, midnight + 15 * kMsPerHour, 1000, 0.0});
    }
    return signal;
}

QVector<SimRecordingWriter::Plan> SimRecordingCard::standardPlans(const QDate& firstDay, int days)
{
    SimRecordingWriter::Plan plan;
    plan.point = 1;
    plan.beginMs = QDateTime(firstDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    plan.endMs = plan.beginMs + days * kMsPerDay;
    return {plan};
}

} // namespace Vtl
