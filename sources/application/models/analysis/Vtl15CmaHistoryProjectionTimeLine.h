#pragma once

#include "RecordingPeriod.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15ImaHistoryProjection.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CpaTimelineSelector;

// The time line of a recording before it is analysed or imported: one gray line per measurement
// point that is available and has recording periods (points in the order 1 to 4), showing the
// begin and end of every period, named after the point's configuration number and data mode.
// A thin projection over the time-line selector, rebuilt whenever the selector changes. GUI
// thread only.
class Vtl15CmaHistoryProjectionTimeLine : public Vtl15ImaHistoryProjection
{
    Q_OBJECT

public:
    // The layer of lineDots that shows the selected line only.
    static constexpr int kSelectedLayer = 3;

    explicit Vtl15CmaHistoryProjectionTimeLine(QObject* parent = nullptr);
    ~Vtl15CmaHistoryProjectionTimeLine() override = default;

    // Takes over the selector (releasing the previous one), follows its changes and builds the
    // lines once.
    void bind(const QSharedPointer<Vtl15CpaTimelineSelector>& selector);
    const QSharedPointer<Vtl15CpaTimelineSelector>& selector() const { return m_selector; }

    // Always empty.
    QString lineSummary(uint line) const override;
    // "Configuration No. <n>" (for points 1 to 4) followed by " (<data-mode text>)".
    QString lineName(uint line) const override;
    // Gray for every line.
    QColor lineColor(uint line) const override;
    // Layer 0: begin and end of every period of the line's point, whatever the range; layer
    // kSelectedLayer: the same while the point is selected; other layers and lines: none.
    QVector<Vtl15CmtDateTime> lineDots(const Vtl15CmtDateTimeRange& range, uint line, int layer,
                                       int pixels) const override;
    // The points that are available and have periods; 0 while unbound.
    uint lineCount() const override;

    // True and the line's point number when the line exists.
    bool pointOfLine(uint line, Vtl15CmgMeasurementPointNumber& point) const;
    // The line's point's periods, configurations and configuration number (empty, empty, 0 for a
    // line that does not exist or while unbound).
    RecordingPeriods linePeriods(uint line) const;
    QList<int> lineConfigurations(uint line) const;
    int lineConfigurationNumber(uint line) const;
    // Clears the selection of every point, then selects the line's point.
    void selectLine(uint line);
    // Sets the data mode (0 to 3) of the line's point.
    void setLineDataMode(uint line, int mode);
    // The index of the first selected point, in point order; -1 when none is (or unbound).
    int selectedPointIndex() const;
    // The points with recordings and the range they span (Vtl15CpaTimelineSelector); empty and
    // invalid while unbound.
    QList<int> pointsWithRecordings() const;
    Vtl15CmtDateTimeRange totalRange() const;

public slots:
    // Rebuilds the lines from the selector and emits signalChanged().
    void slotUpdateProjection();

private:
    // The point index of the line; a line that does not exist gives index 0 (the default point
    // number), as the band's questions about it expect.
    int pointIndexOfLine(uint line) const;

    QSharedPointer<Vtl15CpaTimelineSelector> m_selector;
    QMap<uint, Vtl15CmgMeasurementPointNumber> m_linePoints;
};

} // namespace Vtl15
