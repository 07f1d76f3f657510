#include "ArchiveEntryNames.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kMacroTypeKeyDigits = 8;
constexpr int kHexadecimalBase = 16;

const Vtl15CmgMap<int, QString>& a1SetNames()
{
    static const Vtl15CmgMap<int, QString> table = Vtl15CmgMap<int, QString>()
        << qMakePair(1, QStringLiteral("A1/norm")) << qMakePair(2, QStringLiteral("A1/microadd"))
        << qMakePair(3, QStringLiteral("A1/micro")) << qMakePair(4, QStringLiteral("A1/all"));
    return table;
}

const Vtl15CmgMap<Averaging, QString>& averagingNames()
{
    static const Vtl15CmgMap<Averaging, QString> table = Vtl15CmgMap<Averaging, QString>()
        << qMakePair(Averaging_200ms, QStringLiteral("200z"))
        << qMakePair(Averaging_1s, QStringLiteral("1s"))
        << qMakePair(Averaging_3s, QStringLiteral("3s"))
        << qMakePair(Averaging_5s, QStringLiteral("5s"))
        << qMakePair(Averaging_10s, QStringLiteral("10s"))
        << qMakePair(Averaging_15s, QStringLiteral("15s"))
        << qMakePair(Averaging_30s, QStringLiteral("30s"))
        << qMakePair(Averaging_1min, QStringLiteral("1m"))
        << qMakePair(Averaging_3min, QStringLiteral("3m"))
        << qMakePair(Averaging_5min, QStringLiteral("5m"))
        << qMakePair(Averaging_10min, QStringLiteral("10m"))
        << qMakePair(Averaging_15min, QStringLiteral("15m"))
        << qMakePair(Averaging_30min, QStringLiteral("30m"))
        << qMakePair(Averaging_60min, QStringLiteral("1h"))
        << qMakePair(Averaging_120min, QStringLiteral("2h"));
    return table;
}

// Built before main runs, so that later lookups from any thread only read.
[[maybe_unused]] const bool kTablesBuilt = (a1SetNames(), averagingNames(), true);

QString signalKindText(int kind)
{
    if (kind != 1 && kind != 2) {
        qWarning() << "invalid event.type" << kind;
        return QString();
    }
    return QString::number(kind);
}

} // namespace

QString analyzerEntryName()
{
    return QStringLiteral("analyzer");
}

QString configEntryName()
{
    return QStringLiteral("config");
}

QString normConfigEntryName()
{
    return QStringLiteral("normConfig");
}

QString metaConfigEntryName()
{
    return QStringLiteral("metaConfig");
}

QString timeZoneEntryName()
{
    return QStringLiteral("tz");
}

QString gpsEntryName()
{
    return QStringLiteral("gps");
}

QString timeShiftEntryName()
{
    return QStringLiteral("ths");
}

QString recordingPeriodsLogEntryName()
{
    return QStringLiteral("rpd");
}

QString logEntryName()
{
    return QStringLiteral("log");
}

QString eventDataEntryName()
{
    return QStringLiteral("E/D1");
}

QString eventIndexEntryName()
{
    return QStringLiteral("E/M1");
}

QString eventR1EntryName()
{
    return QStringLiteral("E/R1");
}

QString eventTypeGrainEntryName(const Vtl15CmgValueMacroType& macroType, int level)
{
    return QStringLiteral("E/B1/")
        + QStringLiteral("%1").arg(macroType.hashKey(), kMacroTypeKeyDigits, kHexadecimalBase,
                                   QLatin1Char('0'))
        + QLatin1Char('_') + QString::number(level);
}

QString eventGrainNeEntryName(int level)
{
    return QStringLiteral("G/B1/ne_") + QString::number(level);
}

QString eventGrainBeEntryName(int level)
{
    return QStringLiteral("G/B1/be_") + QString::number(level);
}

QString eventGrainEeEntryName(int level)
{
    return QStringLiteral("G/B1/ee_") + QString::number(level);
}

QString oscillogramIndexEntryName()
{
    return QStringLiteral("O/M1");
}

QString oscillogramDataEntryName()
{
    return QStringLiteral("O/D1");
}

QString oscillogramB1EntryName()
{
    return QStringLiteral("O/B1");
}

QString rmsIndexEntryName()
{
    return QStringLiteral("R/M1");
}

QString rmsDataEntryName()
{
    return QStringLiteral("R/D1");
}

QString rmsB1EntryName()
{
    return QStringLiteral("R/B1");
}

QString transientIndexEntryName()
{
    return QStringLiteral("T/M1");
}

QString transientDataEntryName()
{
    return QStringLiteral("T/D1");
}

QString transientB1EntryName()
{
    return QStringLiteral("T/B1");
}

QString signalIndexEntryName(int kind)
{
    return QStringLiteral("S/M") + signalKindText(kind);
}

QString signalDataEntryName(int kind)
{
    return QStringLiteral("S/D") + signalKindText(kind);
}

QString signalB1EntryName(int kind)
{
    return QStringLiteral("S/B") + signalKindText(kind);
}

QString a1SetName(int setCode)
{
    return a1SetNames().value(setCode, QStringLiteral("A1"));
}

QString averagingName(Averaging averaging)
{
    const auto found = averagingNames().constFind(averaging);
    if (found == averagingNames().constEnd()) {
        qWarning() << "invalid averaging time" << int(averaging);
        return QString();
    }
    return found.value();
}

QString a1PeriodsEntryName(int setCode)
{
    return a1SetName(setCode) + QStringLiteral("/M");
}

QString a1ColumnsEntryName(int setCode)
{
    return a1SetName(setCode) + QStringLiteral("/c");
}

QString a1DataEntryName(int setCode, Averaging averaging)
{
    return a1SetName(setCode) + QStringLiteral("/b") + averagingName(averaging);
}

QString a1EndIndexEntryName(int setCode, Averaging averaging)
{
    return a1SetName(setCode) + QStringLiteral("/ed") + averagingName(averaging);
}

QString a1BeginIndexEntryName(int setCode, Averaging averaging)
{
    return a1SetName(setCode) + QStringLiteral("/bd") + averagingName(averaging);
}

QString a1BeginGrainEntryName(int setCode, Averaging averaging, int level)
{
    return a1SetName(setCode) + QStringLiteral("/B/b") + averagingName(averaging)
        + QString::number(level);
}

QString a1EndGrainEntryName(int setCode, Averaging averaging, int level)
{
    return a1SetName(setCode) + QStringLiteral("/B/e") + averagingName(averaging)
        + QString::number(level);
}

QString a1OscGrainEntryName(int setCode, int level)
{
    return a1SetName(setCode) + QStringLiteral("/B/osc") + QString::number(level);
}

} // namespace Vtl15
