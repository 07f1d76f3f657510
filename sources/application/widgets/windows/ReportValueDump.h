#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace Reports {
class ReportsDataAdditional;
class ReportsMicroinstallationData;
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
    // The voltage harmonics values of one check of the norm (partial, week ...).
    void harmonicsValues(const QString& key, int band);
    // A result of the micro-installation check at a point (0: 0.94, 1: 1.06 times the nominal
    // voltage) for a phase group (L1, L2, L3, total); no value for the other channels.
    using Characteristic = double (Reports::ReportsMicroinstallationData::*)(int groupCode,
                                                                             int point) const;
    QString characteristicText(Characteristic value, int point, int channel) const;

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
