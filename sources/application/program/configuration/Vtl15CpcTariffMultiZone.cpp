/*
 * Compares the visible billing zones in pairs, day by day over one year, and turns shared days
 * into warning texts. A zone yields a vector of marks, one entry per day; adding two vectors gives
 * a number on a shared day that names the pair. Changes of a zone or of the visible count run
 * through slotBillingZoneChanged(), which renews the warnings before it signals, so listeners read
 * the current ones.
 */
#include "Vtl15CpcTariffMultiZone.h"

#include "TariffLists.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CetfTariffFormater.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <array>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

const Vtl15CmgMap<Settings::ZoneType, int>& zonePositions()
{
    static const Vtl15CmgMap<Settings::ZoneType, int> kPositions =
        Vtl15CmgMap<Settings::ZoneType, int>()
        << qMakePair(Settings::ZoneType_Multi1, 0) << qMakePair(Settings::ZoneType_Multi2, 1)
        << qMakePair(Settings::ZoneType_Multi3, 2);
    return kPositions;
}

// Distinct powers of two, so that the sum of two zones' marks names the pair.
const Vtl15CmgMap<Settings::ZoneType, int>& zoneWeights()
{
    static const Vtl15CmgMap<Settings::ZoneType, int> kWeights =
        Vtl15CmgMap<Settings::ZoneType, int>()
        << qMakePair(Settings::ZoneType_Multi1, 1) << qMakePair(Settings::ZoneType_Multi2, 2)
        << qMakePair(Settings::ZoneType_Multi3, 4);
    return kWeights;
}

const Vtl15CmgMap<int, QString>& warningTexts()
{
    static const Vtl15CmgMap<int, QString> kTexts = Vtl15CmgMap<int, QString>()
        << qMakePair(static_cast<int>(Vtl15CpcTariffMultiZone::Warnings_Zones1And2),
                     QStringLiteral("I,II"))
        << qMakePair(static_cast<int>(Vtl15CpcTariffMultiZone::Warnings_Zones1And3),
                     QStringLiteral("I,III"))
        << qMakePair(static_cast<int>(Vtl15CpcTariffMultiZone::Warnings_Zones2And3),
                     QStringLiteral("II,III"));
    return kTexts;
}

// The codes in the order their messages are written.
constexpr std::array<int, 3> kCheckOrder = {Vtl15CpcTariffMultiZone::Warnings_Zones1And2,
                                            Vtl15CpcTariffMultiZone::Warnings_Zones2And3,
                                            Vtl15CpcTariffMultiZone::Warnings_Zones1And3};

} // namespace

Vtl15CpcTariffMultiZone::Vtl15CpcTariffMultiZone(QObject* parent)
    : Vtl15IpcTariff(parent)
{
    for (Vtl15CpcBillingZone* zone : appendZones(Settings::multiZoneTypes())) {
        // Not connected straight to slotDataChanged() as in the annual tariff, because the
        // warnings have to be renewed first.
        connect(zone, &Vtl15Ipg::signalDataChanged, this,
                &Vtl15CpcTariffMultiZone::slotBillingZoneChanged);
    }
    ensureRates(TariffLists::zonedRateTypes());
}

Vtl15CpcTariffMultiZone& Vtl15CpcTariffMultiZone::operator=(const Vtl15CpcTariffMultiZone& other)
{
    if (this == &other)
        return *this;
    Vtl15IpcTariff::operator=(other);
    // Assigned after the base part, so the copied warnings replace any that a zone's signal may
    // have recalculated meanwhile.
    m_visibleBillingZoneCount = other.m_visibleBillingZoneCount;
    m_warnings = other.m_warnings;
    return *this;
}

QList<Settings::ZoneType> Vtl15CpcTariffMultiZone::zoneTypes() const
{
    return Settings::multiZoneTypes();
}

int Vtl15CpcTariffMultiZone::zoneIndex(Settings::ZoneType type) const
{
    return indexByTable(zonePositions(), type);
}

void Vtl15CpcTariffMultiZone::setVisibleBillingZoneCount(int n)
{
    // Zero, negative and too large counts are dropped; the old count stays.
    if (n <= 0 || n > m_billingZones.size() || n == m_visibleBillingZoneCount)
        return;
    // Stored before the loop, so a recheck set off by a zone in the loop would already use the new
    // count.
    m_visibleBillingZoneCount = n;
    for (int i = 0; i < m_billingZones.size(); ++i)
        m_billingZones[i]->setVisible(i < n);
    slotBillingZoneChanged();
}

void Vtl15CpcTariffMultiZone::slotBillingZoneChanged()
{
    recheckZones();
    emit signalDataChanged();
}

QString Vtl15CpcTariffMultiZone::warningText(int code)
{
    return warningTexts().value(code);
}

void Vtl15CpcTariffMultiZone::recheckZones()
{
    QStringList warnings;
    if (m_billingZones.isEmpty()) {
        m_warnings = warnings;
        return;
    }
    // The first zone's year stands for all zones, which gives every claims vector the same length.
    const int year = m_billingZones.first()->year();
    const int dayCount = QDate::isLeapYear(year) ? 366 : 365;
    const int visible =
        std::min(m_visibleBillingZoneCount, static_cast<int>(m_billingZones.size()));

    QVector<QVector<int>> claims;
    for (int position = 0; position < visible; ++position)
        claims.append(claimedDays(position, year, dayCount));

    QVector<QPair<int, int>> pairs;
    if (visible >= 2)
        pairs.append(qMakePair(0, 1));
    if (visible >= 3) {
        pairs.append(qMakePair(1, 2));
        pairs.append(qMakePair(0, 2));
    }
    for (const auto& pair : pairs) {
        const QVector<int>& first = claims.at(pair.first);
        const QVector<int>& second = claims.at(pair.second);
        const int length = std::min(first.size(), second.size());
        QVector<int> sum(length, 0);
        for (int day = 0; day < length; ++day)
            sum[day] = first.at(day) + second.at(day);
        appendWarnings(sum, warnings);
    }
    m_warnings = warnings;
}

// Returns one entry per day of the year: the zone's weight on days it claims, else 0. A position
// without a type, an invalid date or an end before the start gives all zeros, which can add no
// conflict.
QVector<int> Vtl15CpcTariffMultiZone::claimedDays(int position, int year, int dayCount) const
{
    QVector<int> claims(dayCount, 0);
    const QList<Settings::ZoneType> types = zoneTypes();
    if (position >= types.size())
        return claims;
    const Vtl15CpcBillingZone& zone = *m_billingZones.at(position);
    // Only the month and the day of the zone's period count; they are placed in the check's year.
    const QDate from(year, zone.dateFrom().month(), zone.dateFrom().day());
    const QDate to(year, zone.dateTo().month(), zone.dateTo().day());
    if (!zone.dateFrom().isValid() || !zone.dateTo().isValid() || !from.isValid() || !to.isValid()
        || to < from)
        return claims;
    const int weight = zoneWeights().value(types.at(position), 1);
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        // dayOfYear() counts from 1, the vector from 0: February 1 is day 32 and lands at index
        // 31.
        const int index = day.dayOfYear() - 1;
        if (index >= 0 && index < claims.size()
            && zone.days().contains(static_cast<Qt::DayOfWeek>(day.dayOfWeek())))
            claims[index] = weight;
    }
    return claims;
}

// Writes at most one message per code, spanning the first to the last matching day. Days between
// them need not conflict: matches at indexes 0, 7 and 14 are reported as January 1 to January 15
// with a single day of the week.
void Vtl15CpcTariffMultiZone::appendWarnings(const QVector<int>& sum, QStringList& warnings) const
{
    const int year = m_billingZones.first()->year();
    const QString pattern =
        Vtl15CegDateTimeFormater::formatPattern(Vtl15CegDateTimeFormater::kPatternMonthDay);
    const QLocale locale;
    for (const int code : kCheckOrder) {
        int firstDay = -1;
        int lastDay = -1;
        QSet<int> daysOfWeek;
        for (int index = 0; index < sum.size(); ++index) {
            if (sum.at(index) != code)
                continue;
            if (firstDay < 0)
                firstDay = index;
            lastDay = index;
            // Index 0 is January 1, so the index is added without an offset; this reverses the
            // step in claimedDays().
            daysOfWeek.insert(QDate(year, 1, 1).addDays(index).dayOfWeek());
        }
        // The list is shared by all pairs of one recheck, so the limit applies to their total, and
        // earlier pairs take precedence.
        if (firstDay < 0 || warnings.size() >= kMaxWarningCount)
            continue;
        const QDate first = QDate(year, 1, 1).addDays(firstDay);
        const QDate last = QDate(year, 1, 1).addDays(lastDay);
        // The four texts go into one arg() call, which replaces all markers at once; a percent
        // sign inside an inserted text is not taken for a marker.
        warnings.append(tr("Caution! There has been conflict zones %1 period %2 to %3 the days of "
                           "the week : %4")
                            .arg(warningText(code), locale.toString(first, pattern),
                                 locale.toString(last, pattern), daysText(daysOfWeek)));
    }
}

QString Vtl15CpcTariffMultiZone::daysText(const QSet<int>& days) const
{
    const QString separator = tr(", ");
    QString text;
    // A QSet has no defined order, so the locale's list of days sets the order and the set is only
    // asked for membership.
    for (const int day : TariffLists::daysOfWeekInLocaleOrder()) {
        if (days.contains(day))
            text += Vtl15CetfTariffFormater::dayName(day) + separator;
    }
    // Turns the last separator into a full stop: "A, B, " becomes "A, B." An empty set gives an
    // empty text without a full stop.
    if (!separator.isEmpty() && text.endsWith(separator)) {
        text.chop(separator.size());
        text += QLatin1Char('.');
    }
    return text;
}

} // namespace Vtl15
