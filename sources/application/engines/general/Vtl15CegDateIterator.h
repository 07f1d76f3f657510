#pragma once

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <functional>

class QPainter;

namespace Vtl15 {

class Vtl15IwhTickDrawer;
class Vtl15IwhTimeScale;

// Chooses and generates the ticks of a history view's time axis: the finest step (100 µs up to
// 66 days) whose labels fit, then one tick drawer call per step across the paint area. One object
// per paint, on the painting (GUI) thread; painter, scale and drawer are not owned.
class Vtl15CegDateIterator : public QObject
{
    Q_OBJECT

public:
    // Label of the tick at a time (ns since the epoch, UTC).
    using Labeler = std::function<QString(qint64 tNs)>;

    static constexpr qint64 kMicrosecondNs = 1000;
    static constexpr qint64 kMillisecondNs = 1000 * kMicrosecondNs;
    static constexpr qint64 kSecondNs = 1000 * kMillisecondNs;
    static constexpr qint64 kMinuteNs = 60 * kSecondNs;
    static constexpr qint64 kHourNs = 60 * kMinuteNs;
    static constexpr qint64 kDayNs = 24 * kHourNs;

    // originNs is added to the scale's times.
    Vtl15CegDateIterator(QPainter* pPainter, const QRect& rArea, const Vtl15IwhTimeScale* pScale,
                         Vtl15IwhTickDrawer* pDrawer, qint64 originNs, QObject* pParent = nullptr);
    ~Vtl15CegDateIterator() override;

    // The scale's pixel of t - origin.
    qint64 toPixel(double tNs) const;
    // The scale's time of a pixel, plus origin.
    double toTime(double pixel) const;

    // Draws the axis with this step when multiplier steps are at least as long as a label;
    // returns whether it did.
    bool tryStep(qint64 stepNs, const Labeler& labeler, int multiplier);

    // Draws the axis with the first step that fits and returns the caption of its labels'
    // fields (like "[MINUTE:SECOND]"); empty, with nothing drawn, when no step fits.
    QString draw();

    // Label of a tick at level 0-8 of the label formats; empty for other levels.
    static QString label(int level, qint64 tNs);
    static Labeler levelLabeler(int level);

private:
    // toPixel() of a whole tick time, without rounding it to a double first.
    qint64 tickPixel(qint64 tNs) const;

    QPainter* m_painter = nullptr;
    QRect m_area;
    const Vtl15IwhTimeScale* m_scale = nullptr;
    Vtl15IwhTickDrawer* m_drawer = nullptr;
    qint64 m_originNs = 0;
};

} // namespace Vtl15
