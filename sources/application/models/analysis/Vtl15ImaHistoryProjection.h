#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>

namespace Vtl15 {

// The model behind one history band of the analysis screens: its lines (name, secondary text,
// colour) and the time stamps of each line within a range; it takes clicks on a line over a
// range and tells the band when to redraw. GUI thread only; holds no data itself.
class Vtl15ImaHistoryProjection : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15ImaHistoryProjection(QObject* parent = nullptr);
    ~Vtl15ImaHistoryProjection() override = default;

    virtual QString lineSummary(uint line) const = 0;
    virtual QString lineName(uint line) const = 0;
    // Black for every line.
    virtual QColor lineColor(uint line) const;
    // The time stamps of the line in the range. Layer 0 is every time stamp of the line; other
    // layers are each projection's own. pixels thins stamps closer than range / pixels (-1: all).
    virtual QVector<Vtl15CmtDateTime> lineDots(const Vtl15CmtDateTimeRange& range, uint line,
                                               int layer, int pixels) const = 0;
    virtual uint lineCount() const = 0;

public slots:
    // Writes the line and the range to the debug output and does nothing else.
    virtual void slotSelect(const uint uiLine, const Vtl15CmtDateTimeRange& rTimeRange);

signals:
    // The band must redraw.
    void signalChanged();
    // The band should bring the range of the line into view.
    void signaViewLinkHint(const Vtl15CmtDateTimeRange& rDateTimeRange, const uint uiLine);
};

} // namespace Vtl15
