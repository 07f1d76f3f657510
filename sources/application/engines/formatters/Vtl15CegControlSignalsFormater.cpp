#include "Vtl15CegControlSignalsFormater.h"

#include "Vtl15CegValueTypeNamer.h"

namespace Vtl15 {

namespace {

// Channels whose phase labels are looked for: 0 to 10, 14, any (254) and none (255).
const quint8 kLabelledChannels[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 254, 255};
const quint8 kControlSignalMeasures[] = {33, 228, 34, 229};

struct AggregationRow
{
    int code;
    const char* text;
};

const AggregationRow kAggregations[] = {
    {1, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegControlSignalsFormater", "All")},
    {4, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegControlSignalsFormater", "Average")},
    {8, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegControlSignalsFormater", "Maximum")},
};

// The longest entry of the list the text contains (the first of equal lengths); empty for none.
QString longestContained(const QStringList& list, const QString& text)
{
    QString longest;
    for (const QString& entry : list) {
        if (!entry.isEmpty() && text.contains(entry) && entry.size() > longest.size())
            longest = entry;
    }
    return longest;
}

} // namespace

Vtl15CegControlSignalsFormater::Vtl15CegControlSignalsFormater(QObject* parent)
    : QObject(parent)
{
    buildLists();
}

Vtl15CegControlSignalsFormater::Vtl15CegControlSignalsFormater(const QString& firstFrequency,
                                                               const QString& secondFrequency,
                                                               QObject* parent)
    : QObject(parent)
    , m_firstFrequency(firstFrequency)
    , m_secondFrequency(secondFrequency)
{
    buildLists();
}

void Vtl15CegControlSignalsFormater::buildLists()
{
    for (quint8 channel : kLabelledChannels)
        m_phaseLabels.append(Vtl15CegValueTypeNamer::plainPhaseLabel(channel));
    for (quint8 measure : kControlSignalMeasures)
        m_names.append(Vtl15CegValueTypeNamer::plainName(measure));
}

QString Vtl15CegControlSignalsFormater::frequencyText(double frequencyHz)
{
    return QStringLiteral("%1%2%3").arg(tr(":"), QString::number(frequencyHz, 'f', 0), tr("Hz"));
}

void Vtl15CegControlSignalsFormater::appendFrequency(quint8 measureType, QString& text,
                                                     int mode) const
{
    QString frequency;
    if (measureType == 33 || measureType == 228)
        frequency = m_firstFrequency;
    else if (measureType == 34 || measureType == 229)
        frequency = m_secondFrequency;
    else
        return;
    switch (mode) {
    case 0:
    case 1: {
        const QString found = longestContained(mode == 0 ? m_names : m_phaseLabels, text);
        if (!found.isEmpty())
            text.replace(found, found + frequency);
        break;
    }
    case 2: text += frequency; break;
    default: break;
    }
}

QString Vtl15CegControlSignalsFormater::aggregationName(int code, bool withThreeSeconds)
{
    if (code == 4 && withThreeSeconds)
        return tr("Average (and 3s)");
    for (const AggregationRow& row : kAggregations) {
        if (row.code == code)
            return tr(row.text);
    }
    return tr("???");
}

QList<int> Vtl15CegControlSignalsFormater::aggregationCodes()
{
    static const QList<int> codes = [] {
        QList<int> list;
        for (const AggregationRow& row : kAggregations)
            list.append(row.code);
        return list;
    }();
    return codes;
}

} // namespace Vtl15
