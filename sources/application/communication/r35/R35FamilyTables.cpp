#include "R35FamilyTables.h"

#include <QtCore/QDateTime>

#include <algorithm>

namespace Vtl15 {

const Vtl15CmgMap<Vtl15Imo::Operation, int>& operationIntervalTable()
{
    static const Vtl15CmgMap<Vtl15Imo::Operation, int> table =
        Vtl15CmgMap<Vtl15Imo::Operation, int>()
        << qMakePair(Vtl15Imo::Operation_AnalyzerStatus, 1000)
        << qMakePair(Vtl15Imo::Operation_Waveforms, 100)
        << qMakePair(Vtl15Imo::Operation_Measurements, 100)
        << qMakePair(Vtl15Imo::Operation_Phasor, 100)
        << qMakePair(Vtl15Imo::Operation_Harmonics, 100)
        << qMakePair(Vtl15Imo::Operation_Interharmonics, 100)
        << qMakePair(Vtl15Imo::Operation_DiskSize, 500);
    return table;
}

const Vtl15CmgMap<QString, QByteArray>& identificationPrefixTable()
{
    static const Vtl15CmgMap<QString, QByteArray> table = Vtl15CmgMap<QString, QByteArray>()
        << qMakePair(QStringLiteral("OQT-R35"), QByteArrayLiteral("OQT-R35"))
        << qMakePair(QStringLiteral("OQT-R43"), QByteArrayLiteral("OQT-R43"))
        << qMakePair(QStringLiteral("OQT-R57"), QByteArrayLiteral("OQT-R57"))
        << qMakePair(QStringLiteral("OQT-R64"), QByteArrayLiteral("OQT-R64"))
        << qMakePair(QStringLiteral("OQT-R69"), QByteArrayLiteral("OQT-R69"))
        << qMakePair(QStringLiteral("OQT-R82"), QByteArrayLiteral("OQT-R82"))
        << qMakePair(QStringLiteral("HQZ-R57"), QByteArrayLiteral("HQZ-R57"))
        << qMakePair(QStringLiteral("OQT-R18"), QByteArrayLiteral("OQT-R18"));
    return table;
}

namespace {

const char kR35DefaultSettings[] = ":/settings/default_OQTR35.settings";

} // namespace

const Vtl15CmgMap<QString, QString>& defaultSettingsResourceTable()
{
    static const Vtl15CmgMap<QString, QString> table = Vtl15CmgMap<QString, QString>()
        << qMakePair(QStringLiteral("OQT-R18"),
                     QStringLiteral(":/settings/default_OQTR18.settings"))
        << qMakePair(QStringLiteral("OQT-R18P"),
                     QStringLiteral(":/settings/default_OQTR18.settings"))
        << qMakePair(QStringLiteral("OQT-R43"),
                     QStringLiteral(":/settings/default_OQTR43.settings"))
        << qMakePair(QStringLiteral("OQT-R64"),
                     QStringLiteral(":/settings/default_OQTR64.settings"))
        << qMakePair(QStringLiteral("OQT-R69"),
                     QStringLiteral(":/settings/default_OQTR69.settings"))
        << qMakePair(QStringLiteral("OQT-R69P"),
                     QStringLiteral(":/settings/default_OQTR69.settings"))
        << qMakePair(QStringLiteral("OQT-R82"),
                     QStringLiteral(":/settings/default_OQTR82.settings"));
    return table;
}

QString defaultSettingsResource(const QString& model)
{
    return defaultSettingsResourceTable().value(model, QString::fromLatin1(kR35DefaultSettings));
}

QByteArray identificationPrefix(const QString& model)
{
    return identificationPrefixTable().value(model);
}

bool recognisesIdentification(const QString& model, const QByteArray& decoded)
{
    const QByteArray prefix = identificationPrefix(model);
    return !prefix.isEmpty() && decoded.startsWith(prefix);
}

std::array<std::atomic<qint64>, kTransferRateKinds>& transferRateStartTimes()
{
    static std::array<std::atomic<qint64>, kTransferRateKinds> times{};
    return times;
}

void startTransferRate(TransferRateKind kind)
{
    transferRateStartTimes()[size_t(kind)].store(QDateTime::currentMSecsSinceEpoch());
}

QString receiveRateText(qint64 bytes, qint64 elapsedMs)
{
    static const char* const units[] = {"B", "KB", "MB", "GB"};
    constexpr double kStep = 1024.0;
    double rate =
        double(std::max<qint64>(bytes, 0)) * 1000.0 / double(std::max<qint64>(elapsedMs, 1));
    size_t unit = 0;
    while (rate >= kStep && unit + 1 < std::size(units)) {
        rate /= kStep;
        ++unit;
    }
    return QStringLiteral("\t  |  Rx: %1%2/s")
        .arg(QString::number(rate, 'f', 1), QLatin1String(units[unit]));
}

QString transferRateText(TransferRateKind kind, qint64 bytes)
{
    const qint64 start = transferRateStartTimes()[size_t(kind)].load();
    if (start == 0)
        return QString();
    return receiveRateText(bytes, QDateTime::currentMSecsSinceEpoch() - start);
}

} // namespace Vtl15
