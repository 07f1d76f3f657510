#pragma once

#include "Vtl15CmaHistoryProjectionMeasurementsLine.h"
#include "Vtl15ImaHistoryProjectionMeasurements.h"

#include <QtCore/QVector>

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15CestSchemaProvider;
class Vtl15IestDotLinesReader;

// The measurements history projection: one line per group of measured quantities that the
// archive holds in the chosen aggregated-data family, each showing the time stamps of the rows
// of that group; it also names the measure types for the measure tree. GUI thread only.
class Vtl15CmaHistoryProjectionMeasurements : public Vtl15ImaHistoryProjectionMeasurements
{
    Q_OBJECT

public:
    // The colour the measurement plot settings hold for a line key (an invalid colour for none).
    using ColorSource = std::function<QColor(int lineKey)>;

    // The key lineKeyOfCode gives a code that no line holds.
    static constexpr int kNoLineKey = 49;

    explicit Vtl15CmaHistoryProjectionMeasurements(QObject* parent = nullptr);
    ~Vtl15CmaHistoryProjectionMeasurements() override;

    // The program's measurement plot settings live above this library; the window that owns the
    // projection installs their colour lookup here. Without one every line colour is invalid.
    void setColorSource(ColorSource source);

    // Always empty.
    QString lineSummary(uint line) const override;
    // The name of the line's first code.
    QString lineName(uint line) const override;
    // Black for a line index beyond the line count.
    QColor lineColor(uint line) const override;
    // Layer 0: the line's dots; any other layer, or before the first update: empty.
    QVector<Vtl15CmtDateTime> lineDots(const Vtl15CmtDateTimeRange& range, uint line, int layer,
                                       int pixels) const override;
    uint lineCount() const override;

    QList<quint8> lineCodes(uint line) const override;
    QList<quint8> allCodes() const override;
    CodeNames codeNames() const override;
    CodeNames averagingNames(const QList<quint8>& averagings) const override;
    QString codeName(quint8 code) const override;
    void update(const Vtl15IeaArchiver& archive, int variant) override;
    // The same over the point of the variant that schemas has decoded from the archive already.
    void update(const Vtl15IeaArchiver& archive, const Vtl15CestSchemaProvider& schemas,
                int variant);

    int reactivePowerMethod() const { return m_reactivePowerMethod; }
    bool isExtendedNaming() const { return m_extendedNaming; }
    // Sets what update otherwise takes from the archive (for the preview's own use and tests).
    void setReactivePowerMethod(int method) { m_reactivePowerMethod = method; }
    void setExtendedNaming(bool extended) { m_extendedNaming = extended; }

    // The key of the first line group that holds the code; kNoLineKey when none does.
    static int lineKeyOfCode(quint8 code);

private:
    QString methodSubscript() const;

    QVector<Vtl15CmaHistoryProjectionMeasurementsLine> m_lines;
    std::unique_ptr<Vtl15IestDotLinesReader> m_dotsReader;
    // The dots-reader line of each line (the oscillogram group takes two reader lines).
    QVector<int> m_readerLines;
    int m_reactivePowerMethod = 1;
    bool m_extendedNaming = false;
    ColorSource m_colorSource;
};

} // namespace Vtl15
