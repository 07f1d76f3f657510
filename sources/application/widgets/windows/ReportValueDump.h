#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace Reports {
class ReportsDataAdditional;
class ReportsNorm;
} // namespace Reports

namespace Vtl15 {

// The text dump of every value the norm report builder can produce, one line per value with the
// arguments it was produced for ("key(item, item) value"), groups separated by blank lines, for
// the automated comparison runs. A value that the builder cannot give (a missing record) is
// written empty. GUI thread; the builder's data set must not change meanwhile.
class ReportValueDump
{
public:
    explicit ReportValueDump(const Reports::ReportsNorm& builder);

    QString text();

private:
    using Value = std::function<QString()>;

    void line(const QString& key, const QStringList& items, const Value& value);
    void blank();
    // The additional event record of the data set; null without one.
    const Reports::ReportsDataAdditional* additional() const;

    void writeHeader();
    void writeFrequency();
    void writeVoltage();
    void writeHarmonics();
    void writeFlicker();
    void writeUnbalance();
    void writeEvents();
    void writeEventTables();
    void writeControlSignals();
    void writeClosingGroups();

    const Reports::ReportsNorm& m_builder;
    QString m_text;
};

} // namespace Vtl15
