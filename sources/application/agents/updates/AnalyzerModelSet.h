#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QSet>

namespace Updates {

// The analyzer types whose firmware is downloaded without asking, or all of them. Record text:
// the single record "all", or one model name per record (names without a type are left out).
class AnalyzerModelSet
{
public:
    bool contains(int type) const { return m_all || m_types.contains(type); }
    void insert(int type) { m_types.insert(type); }
    void setAll(bool all) { m_all = all; }
    bool isAll() const { return m_all; }
    QSet<int> types() const { return m_types; }

    static AnalyzerModelSet fromText(const QByteArray& text);
    QByteArray toText() const;

private:
    QSet<int> m_types;
    bool m_all = false;
};

} // namespace Updates
