#pragma once

#include "Analyzer.h"

#include "Vtl15CmgVersion.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>

namespace Updates {

// The newest firmware version per analyzer key. Record text: "model name|hardware|version" per
// key; records with fewer than three fields are left out, model names without a type are kept
// under kNoAnalyzerType.
class SupportedFirmwareVersions
{
public:
    // The fields of a record.
    static constexpr int kRecordFields = 3;

    // 0.0.0 for a key without a version.
    Vtl15::Vtl15CmgVersion version(const Analyzer& key) const;
    void set(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version);
    bool contains(const Analyzer& key) const { return m_versions.contains(key); }
    QList<Analyzer> keys() const { return m_versions.keys(); }
    int size() const { return m_versions.size(); }
    bool isEmpty() const { return m_versions.isEmpty(); }

    static SupportedFirmwareVersions fromText(const QByteArray& text);
    QByteArray toText() const;

    friend bool operator==(const SupportedFirmwareVersions& a, const SupportedFirmwareVersions& b)
    {
        return a.m_versions == b.m_versions;
    }

private:
    QMap<Analyzer, Vtl15::Vtl15CmgVersion> m_versions;
};

} // namespace Updates
