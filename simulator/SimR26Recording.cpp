/*
 * Builds the day files of an R26 recording and places them on a card folder. block and ruv lay out
 * single records, writeAggregates gathers blocks by day, and writeDayFile stores the bytes of one
 * day. writeDays joins these steps for a whole recording: it builds the point configuration,
 * derives the columns from it, then writes configuration, log, events and aggregates. Days are UTC
 * days, and times inside a file are ticks from that day's midnight.
 */
#include "SimR26Recording.h"

#include "SimAggregatePayload.h"
#include "SimFiles.h"
#include "SimR26Card.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmsR26Averages.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15SmstColumnDescription.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSaveFile>
#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl {

namespace {

constexpr qint64 kMsPerDay = 86400000;
// The aggregation of the point --recording-days records.
constexpr qint64 kBlockMs = 600000;

// Works for record types that have group and setGroup. The group is a copy, so it must be set back
// for the flags to take effect.
template <typename Record>
Record recorded(Record record)
{
    Vtl15::Vtl15CmsR26Group group = record.group();
    group.setAverages(Vtl15::Vtl15CmsR26Averages(true, true, true, false));
    record.setGroup(group);
    return record;
}

// Copies the float's bits into an integer to store them little-endian on any host. The caller must
// have sized the array to hold four bytes from at on.
void putFloat(QByteArray& bytes, int at, float value)
{
    quint32 raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    qToLittleEndian(raw, reinterpret_cast<uchar*>(bytes.data() + at));
}

} // namespace

// The fields fill the header exactly: 2 + 4 + 4 + 4 + 4 + 2 = 20 bytes. qToLittleEndian writes as
// many bytes as its argument's type has, so changing a parameter's type would overwrite or leave
// out neighbouring bytes.
QByteArray SimR26Recording::block(float coefficient0, float coefficient1, qint32 startTicks,
                                  qint32 endTicks, quint16 status, const QByteArray& payload)
{
    QByteArray bytes(kHeaderBytes, '\0');
    bytes[0] = 'A';
    bytes[1] = 'G';
    putFloat(bytes, 2, coefficient0);
    putFloat(bytes, 6, coefficient1);
    qToLittleEndian(startTicks, reinterpret_cast<uchar*>(bytes.data() + 10));
    qToLittleEndian(endTicks, reinterpret_cast<uchar*>(bytes.data() + 14));
    qToLittleEndian(status, reinterpret_cast<uchar*>(bytes.data() + 18));
    return bytes + payload;
}

// The fields add up to 22 bytes: 4 + 2 + 4 + 4 + 4 + 4. The samples are appended as given, without
// checking their length against the mask and the map, so a test can also build an unsound record.
QByteArray SimR26Recording::ruv(quint8 version, quint8 channelMask, quint16 periodsMap,
                                float voltageScale, float currentScale, quint32 beginTicks,
                                quint32 endTicks, const QByteArray& samples)
{
    QByteArray bytes(kRuvHeaderBytes, '\0');
    bytes[0] = 'W';
    bytes[1] = 'A';
    bytes[2] = char(version);
    bytes[3] = char(channelMask);
    qToLittleEndian(periodsMap, reinterpret_cast<uchar*>(bytes.data() + 4));
    putFloat(bytes, 6, voltageScale);
    putFloat(bytes, 10, currentScale);
    qToLittleEndian(beginTicks, reinterpret_cast<uchar*>(bytes.data() + 14));
    qToLittleEndian(endTicks, reinterpret_cast<uchar*>(bytes.data() + 18));
    return bytes + samples;
}

// dayMs may be any moment of the day, since only its UTC date is used.
bool SimR26Recording::writeDayFile(const QString& folder, int point, qint64 dayMs,
                                   const QString& kind, const QByteArray& bytes)
{
    const QString name =
        QDateTime::fromMSecsSinceEpoch(dayMs, Qt::UTC).date().toString(QStringLiteral("yyyyMMdd"));
    // Point 2, dayMs 0 and kind "PQA" give "POINT2/19700101/19700101.PQA"; the one name argument
    // fills both places of %2.
    const QString path =
        QDir(folder).filePath(QStringLiteral("POINT%1/%2/%2.%3").arg(point).arg(name).arg(kind));
    QSaveFile file(path);
    // The folder must exist before the file is opened. QSaveFile replaces the target on commit, so
    // a failed write leaves an earlier day file as it was.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "unable to write the day file" << path;
        return false;
    }
    return true;
}

bool SimR26Recording::writeAggregates(const QString& folder, int point, qint64 beginMs, int blocks,
                                      qint64 blockMs, const Payload& payload, float coefficient0,
                                      float coefficient1)
{
    // The blocks of each day, in the order of the days.
    QMap<qint64, QByteArray> days;
    for (int i = 0; i < blocks; ++i) {
        const qint64 fromMs = beginMs + i * blockMs;
        const qint64 toMs = fromMs + blockMs;
        // Rounds down to UTC midnight, for times from 1970 on.
        const qint64 dayMs = fromMs - fromMs % kMsPerDay;
        // The end counts from the midnight of the start's day. A ten-minute block from 23:50 runs
        // from tick 858000000 to 864000000, not to 0, and both fit into 32 bits. Without a payload
        // function the block is a bare header.
        days[dayMs] += block(coefficient0, coefficient1, qint32((fromMs - dayMs) * kTicksPerMs),
                             qint32((toMs - dayMs) * kTicksPerMs), 0,
                             payload ? payload(i, fromMs, toMs) : QByteArray());
    }
    // Stops at the first failure; the files of earlier days stay written.
    for (auto day = days.cbegin(); day != days.cend(); ++day) {
        if (!writeDayFile(folder, point, day.key(), QStringLiteral("PQA"), day.value()))
            return false;
    }
    return true;
}

QByteArray SimR26Recording::recordingConfiguration()
{
    using namespace Vtl15;
    const Vtl15CmgMeasurementPointNumber first(0);
    Vtl15CmsR26MeasurementPoint point;
    point.setDefaults(first);
    point.setMainsType(Mains_WyeN);
    point.setAveragingTime(Averaging_10min);
    // The voltage's dips, swells and interruptions logged as events.
    Vtl15CmsR26Voltage voltage = recorded(point.voltage());
    // Read again from the voltage just changed, so that logging is added to the averages flags
    // instead of replacing them.
    Vtl15CmsR26Group voltageGroup = voltage.group();
    voltageGroup.setLoggingEnabled(true);
    voltage.setGroup(voltageGroup);
    point.setVoltage(voltage);
    point.setFrequency(recorded(point.frequency()));
    // Flicker: the Pst of each 10 minutes and the Plt of each two hours, as the norm has them.
    for (int flicker : {Vtl15CmsR26MeasurementPoint::ParameterType_FlickerPst,
                        Vtl15CmsR26MeasurementPoint::ParameterType_FlickerPlt}) {
        // Parameter and group are both copies, hence the two steps of setting back.
        Vtl15CmsR26MinMax mean = point.parameterMinMax(flicker);
        Vtl15CmsR26Group group = mean.group();
        group.setAverages(Vtl15CmsR26Averages(false, false, false, true));
        mean.setGroup(group);
        point.setParameterMinMax(flicker, mean);
    }
    return SimR26Card::configurationBytes(first.index(), point);
}

bool SimR26Recording::writeDays(const QString& folder, const QString& model,
                                const QString& firmware, const SimRecordingSignal& signal,
                                const QVector<SimRecordingWriter::Plan>& plans)
{
    // Nothing to record counts as success, and no file is touched.
    if (plans.isEmpty())
        return true;
    const SimRecordingWriter::Plan& plan = plans.first();
    const QByteArray configuration = recordingConfiguration();
    if (configuration.isEmpty())
        return false;
    // Configuration and columns are both settled before the first file is written, so failing here
    // leaves the card unchanged.
    const SimAggregatePayload::Record record =
        SimAggregatePayload::record(model, firmware, configuration);
    if (record.columns.isEmpty())
        return false;
    const Vtl15::Vtl15CmgR26DirTreeLayout layout;
    // Plans count points from 1, the card layout from 0.
    const Vtl15::Vtl15CmgMeasurementPointNumber point(plan.point - 1);
    const QDir pointFolder(QDir(folder).filePath(layout.pointFolder(point)));
    bool ok = writeSimFile(pointFolder.filePath(layout.pointDataFileName(point)), configuration);
    // The write stands left of ok, so it is attempted even after an earlier failure. The event
    // files below follow the same pattern.
    ok = writeSimFile(QDir(folder).filePath(layout.logFileName()), SimRecordingWriter::log(plans))
        && ok;
    const QVector<Vtl15::Vtl15SmstColumnDescription> columns = record.columns;
    // The signal is held by reference, which is enough because the function is used only within
    // this call.
    const auto payload = [&signal, columns](int, qint64 fromMs, qint64 toMs) {
        return SimAggregatePayload::payload(columns, signal, fromMs, toMs);
    };
    // The day's events in the family's 26-byte records, a file for each day that has some.
    SimRecordingWriter::Plan events = plan;
    events.vovVersion = 1;
    // Starts at the midnight of the first day and stops before endMs, so a recording that ends
    // exactly at midnight does not touch the next day.
    for (qint64 dayMs = plan.beginMs - plan.beginMs % kMsPerDay; dayMs < plan.endMs;
         dayMs += kMsPerDay) {
        const QByteArray bytes = SimRecordingWriter::vov(
            signal, events, QDateTime::fromMSecsSinceEpoch(dayMs, Qt::UTC).date());
        if (!bytes.isEmpty())
            ok = writeDayFile(folder, plan.point, dayMs, QStringLiteral("VOV"), bytes) && ok;
    }
    // A block begun but not completed is dropped: 25 minutes give 2 blocks.
    const int blocks = int((plan.endMs - plan.beginMs) / kBlockMs);
    return writeAggregates(folder, plan.point, plan.beginMs, blocks, kBlockMs, payload,
                           SimAggregatePayload::kCoefficient0, SimAggregatePayload::kCoefficient1)
        && ok;
}

} // namespace Vtl
