#include "AnalyzerModelSet.h"

#include "AnalyzerModelNames.h"
#include "RecordText.h"

#include <algorithm>

namespace Updates {

AnalyzerModelSet AnalyzerModelSet::fromText(const QByteArray& text)
{
    AnalyzerModelSet set;
    const QList<QStringList> records = readRecords(text);
    if (records.isEmpty())
        return set;
    if (records.first().first() == QLatin1String("all")) {
        set.setAll(true);
        return set;
    }
    for (const QStringList& record : records) {
        const int type = analyzerTypeOfModelName(record.first());
        if (type != kNoAnalyzerType)
            set.insert(type);
    }
    return set;
}

QByteArray AnalyzerModelSet::toText() const
{
    QList<QStringList> records;
    if (m_all) {
        records.append({QStringLiteral("all")});
        return writeRecords(records);
    }
    QList<int> sorted = m_types.values();
    std::sort(sorted.begin(), sorted.end());
    for (int type : sorted)
        records.append({analyzerModelName(type)});
    return writeRecords(records);
}

} // namespace Updates
