#pragma once

#include "Vtl15IegrScalePainter.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QPainter;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;

// The horizontal scale of a graph: chooses tick positions for what the axis measures (the
// horizontal quantity: 0 date and time, 1 time from the start of the data, 2 duration in ns,
// 3 harmonic order, 4 interharmonic order, 5 frequency) on a linear or logarithmic scale (scale
// type 1), draws dotted grid lines at them, labels below the plot and the axis title in the
// bottom margin. Crowded duration and frequency labels are thinned, keeping the previous choice
// while the range is panned. Invalid settings or ranges leave no ticks and draw only the title.
// The painter state is saved and restored. GUI thread.
class Vtl15CegrHorizontalScalePainter : public Vtl15IegrScalePainter
{
public:
    static constexpr int kLabelGapPx = 5;
    static constexpr qint64 kDefaultLogUnit = 1000000000;
    static constexpr qint64 kDefaultMaximumOrder = 50;
    static constexpr qint64 kDefaultHiddenOrder = 1000;

    // The low and high halves of the time offset added to date-time bounds before painting.
    explicit Vtl15CegrHorizontalScalePainter(int timeOffsetLow = 0, int timeOffsetHigh = 0);
    ~Vtl15CegrHorizontalScalePainter() override;

    void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int quantity,
               int scaleType, bool grid, bool labels);
    void paintGrid(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int quantity,
                   int scaleType);
    void paintLabels(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int quantity,
                     int scaleType);
    // The title alone, for a span of 1, without the avoid and record lists.
    void paintTitle(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int quantity,
                    int scaleType);
    void updateTicks(const Vtl15CegrCoordinateMatrix& matrix, int quantity, int scaleType);
    // Ascending tick positions of the last update.
    const QList<qint64>& ticks() const { return m_ticks; }

    // The ticks whose labels are left out so that the shown ones do not collide (quantities 2
    // and 5); remembers the choice for the next pass while stickyLabels is set.
    QList<qint64> skippedLabels(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                                int quantity, int scaleType);

    // The label of a tick at value when ticks are span apart, and the axis title.
    QString labelText(qint64 value, qint64 span, int quantity, int scaleType) const;
    QString titleText(qint64 span, int quantity, int scaleType) const;
    // The date-time pattern of a level (shared with the date iteration of the core utilities).
    static QString dateTimePattern(int type);

    void setMargins(int left, int top, int right, int bottom);
    double labelShift() const { return m_labelShift; }
    // Added to the device x of every label (not of grid lines): bars put labels at their middle.
    void setLabelShift(double shift) { m_labelShift = shift; }
    qint64 logUnit() const { return m_logUnit; }
    void setLogUnit(qint64 unit) { m_logUnit = unit; }
    qint64 maximumOrder() const { return m_maximumOrder; }
    void setMaximumOrder(qint64 order) { m_maximumOrder = order; }
    // Order labels from this order on show the order plus one.
    void setHiddenOrder(qint64 order) { m_hiddenOrder = order; }
    qint64 hiddenOrder() const { return m_hiddenOrder; }
    bool stickyLabels() const { return m_stickyLabels; }
    void setStickyLabels(bool sticky) { m_stickyLabels = sticky; }
    qint64 timeOffset() const { return m_timeOffset; }
    // Not owned; null switches off. Every drawn label and title rectangle is appended.
    void setDrawnLabelRects(QList<QRect>* rects) { m_drawnLabelRects = rects; }
    // Not owned; null switches off. A label or title meeting one of these is not drawn.
    void setAvoidedLabelRects(QList<QRect>* rects) { m_avoidedLabelRects = rects; }

private:
    bool stepTicks(const Vtl15CegrCoordinateMatrix& matrix);
    void calendarTicks(const Vtl15CegrCoordinateMatrix& matrix);
    QList<qint64> monthStarts(const Vtl15CegrCoordinateMatrix& matrix) const;
    static QList<qint64> yearStarts(const QList<qint64>& months);
    bool selectCalendarTicks(const Vtl15CegrCoordinateMatrix& matrix, const QList<qint64>& list,
                             bool (*test)(qint64 value, int n), const QList<int>& subSteps);
    void countTicks(const Vtl15CegrCoordinateMatrix& matrix);
    int orderStep(const Vtl15CegrCoordinateMatrix& matrix) const;
    int orderCountStep(const Vtl15CegrCoordinateMatrix& matrix, int n) const;
    void orderTicks(const Vtl15CegrCoordinateMatrix& matrix, int n);
    void logTicks(const Vtl15CegrCoordinateMatrix& matrix);
    static QList<qint64> frequencyLabelTicks();
    void drawGrid(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix) const;
    void labelPass(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int quantity,
                   int scaleType);
    void drawTitle(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, qint64 span,
                   int quantity, int scaleType, bool useLists);
    // Draws text centred on a zero-width box, unless (with the lists) it meets an avoided
    // rectangle; records the drawn rectangle.
    void drawCentred(QPainter* painter, const QRect& box, const QString& text, bool useLists);

    QString dateTimeLabel(qint64 span, qint64 value) const;
    QString logLabel(qint64 value, qint64 span) const;
    QString orderLabel(qint64 order) const;
    static QString durationLabel(qint64 value, qint64 span);
    static QString durationUnit(qint64 duration);
    static int dateTimeFormatLevel(qint64 span);
    static double deviceX(const Vtl15CegrCoordinateMatrix& matrix, qint64 value);

    QList<qint64> m_ticks;
    QList<qint64> m_previousSkipped;
    QList<qint64> m_previousTicks;
    int m_marginLeft = 0;
    int m_marginTop = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    double m_labelShift = 0;
    qint64 m_logUnit = kDefaultLogUnit;
    qint64 m_previousBegin = -1;
    qint64 m_previousEnd = -1;
    bool m_stickyLabels = true;
    qint64 m_maximumOrder = kDefaultMaximumOrder;
    qint64 m_timeOffset = 0;
    QList<QRect>* m_drawnLabelRects = nullptr;
    QList<QRect>* m_avoidedLabelRects = nullptr;
    qint64 m_hiddenOrder = kDefaultHiddenOrder;
};

} // namespace Vtl15
