#include "SimFaults.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>

namespace Vtl {

namespace {

struct ModeRow
{
    // Whether the mode takes ":ARG".
    bool needsArgument = false;
    QString name;
};

const Vtl15::Vtl15CmgMap<SimFault::Kind, ModeRow>& modeTable()
{
    static const Vtl15::Vtl15CmgMap<SimFault::Kind, ModeRow> table =
        Vtl15::Vtl15CmgMap<SimFault::Kind, ModeRow>()
        << qMakePair(SimFault::Kind_BadCrc, ModeRow{false, QStringLiteral("bad-crc")})
        << qMakePair(SimFault::Kind_Silence, ModeRow{false, QStringLiteral("silence")})
        << qMakePair(SimFault::Kind_SplitFrame, ModeRow{false, QStringLiteral("split")})
        << qMakePair(SimFault::Kind_ForeignFrame, ModeRow{false, QStringLiteral("foreign")})
        << qMakePair(SimFault::Kind_DropLink, ModeRow{false, QStringLiteral("drop")})
        << qMakePair(SimFault::Kind_Delay, ModeRow{true, QStringLiteral("delay")})
        << qMakePair(SimFault::Kind_ErrorCode, ModeRow{true, QStringLiteral("error")})
        << qMakePair(SimFault::Kind_ShortAnswer, ModeRow{true, QStringLiteral("short")});
    return table;
}

} // namespace

int SimFault::r26CommandNumber(const QByteArray& code)
{
    return code.size() == 2 ? (quint8(code.at(0)) << 8) | quint8(code.at(1)) : kAnyTelegram;
}

bool SimFault::parse(const QString& text, SimFault* fault)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^([a-z-]+)(?::(\\d+))?(?:@(\\d+|[A-Za-z]{2}))?(?:\\+(\\d+))?(?:\\*(\\d+))?$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const QString name = match.captured(1);
    for (auto row = modeTable().cbegin(); row != modeTable().cend(); ++row) {
        if (row.value().name != name)
            continue;
        const bool hasArgument = !match.captured(2).isEmpty();
        if (hasArgument != row.value().needsArgument)
            return false;
        SimFault parsed;
        parsed.kind = row.key();
        parsed.argument = hasArgument ? match.captured(2).toInt() : 0;
        const QString telegram = match.captured(3);
        if (telegram.isEmpty())
            parsed.telegram = kAnyTelegram;
        else if (telegram.at(0).isDigit())
            parsed.telegram = telegram.toInt();
        else
            parsed.telegram = r26CommandNumber(telegram.toLatin1());
        parsed.skip = match.captured(4).isEmpty() ? 0 : match.captured(4).toInt();
        parsed.remaining = match.captured(5).isEmpty() ? kUnlimited : match.captured(5).toInt();
        if (parsed.remaining == 0 || parsed.argument < 0)
            return false;
        *fault = parsed;
        return true;
    }
    return false;
}

QStringList SimFault::modeNames()
{
    QStringList names;
    for (const ModeRow& row : modeTable())
        names << (row.needsArgument ? row.name + QStringLiteral(":N") : row.name);
    return names;
}

QString SimFault::toString() const
{
    const ModeRow row = modeTable().value(kind);
    QString text = row.name;
    if (row.needsArgument)
        text += QStringLiteral(":%1").arg(argument);
    if (telegram != kAnyTelegram)
        text += QStringLiteral("@%1").arg(telegram);
    if (skip != 0)
        text += QStringLiteral("+%1").arg(skip);
    if (remaining != kUnlimited)
        text += QStringLiteral("*%1").arg(remaining);
    return text;
}

SimFaultPlan::SimFaultPlan(const SimFaultPlan& other)
    : m_faults(other.faults())
{
}

SimFaultPlan& SimFaultPlan::operator=(const SimFaultPlan& other)
{
    if (this != &other) {
        const QList<SimFault> faults = other.faults();
        QMutexLocker locker(&m_mutex);
        m_faults = faults;
    }
    return *this;
}

void SimFaultPlan::add(const SimFault& fault)
{
    QMutexLocker locker(&m_mutex);
    m_faults.append(fault);
}

void SimFaultPlan::clear()
{
    QMutexLocker locker(&m_mutex);
    m_faults.clear();
}

QList<SimFault> SimFaultPlan::faults() const
{
    QMutexLocker locker(&m_mutex);
    return m_faults;
}

QList<SimFault> SimFaultPlan::take(int telegram)
{
    QMutexLocker locker(&m_mutex);
    QList<SimFault> taken;
    for (int i = 0; i < m_faults.size();) {
        SimFault& fault = m_faults[i];
        if (fault.telegram != SimFault::kAnyTelegram && fault.telegram != telegram) {
            ++i;
            continue;
        }
        if (fault.skip > 0) {
            --fault.skip;
            ++i;
            continue;
        }
        taken.append(fault);
        if (fault.remaining != SimFault::kUnlimited && --fault.remaining == 0)
            m_faults.removeAt(i);
        else
            ++i;
    }
    return taken;
}

} // namespace Vtl
