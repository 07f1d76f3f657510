#include "SupportedFirmwareVersions.h"

#include "AnalyzerModelNames.h"
#include "RecordText.h"

namespace Updates {

Vtl15::Vtl15CmgVersion SupportedFirmwareVersions::version(const Analyzer& key) const
{
    return m_versions.value(key);
}

void SupportedFirmwareVersions::set(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version)
{
    m_versions.insert(key, version);
}

SupportedFirmwareVersions SupportedFirmwareVersions::fromText(const QByteArray& text)
{
    SupportedFirmwareVersions versions;
    for (const QStringList& record : readRecords(text)) {
        if (record.size() < kRecordFields)
            continue;
        versions.set(Analyzer(analyzerTypeOfModelName(record.at(0)), record.at(1)),
                     Vtl15::Vtl15CmgVersion::fromString(record.at(2)));
    }
    return versions;
}

QByteArray SupportedFirmwareVersions::toText() const
{
    QList<QStringList> records;
    for (auto it = m_versions.constBegin(); it != m_versions.constEnd(); ++it) {
        records.append(
            {analyzerModelName(it.key().type()), it.key().hardware(), it.value().toString()});
    }
    return writeRecords(records);
}

} // namespace Updates
