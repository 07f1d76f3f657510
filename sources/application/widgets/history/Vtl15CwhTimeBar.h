#pragma once

#include "Vtl15IwhTickDrawer.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class QWidget;

namespace Vtl15 {

class Vtl15CwhHistory;

// The painted strip below a history band: the ticks and tick labels of the band's visible range
// and, in its middle, the unit label of the chosen tick step. Like the band it is no widget: it
// paints on the viewport given to it and must be installed as that widget's event filter. The
// band and the viewport are not owned. GUI thread only.
class Vtl15CwhTimeBar : public QObject, public Vtl15IwhTickDrawer
{
    Q_OBJECT

public:
    // Baselines of the tick labels and of the unit label.
    static constexpr int kTickLabelBaseline = 11;
    static constexpr int kUnitLabelBaseline = 25;

    Vtl15CwhTimeBar(QObject* parent, Vtl15CwhHistory* band);
    ~Vtl15CwhTimeBar() override;

    void setViewport(QWidget* viewport) { m_viewport = viewport; }

    // The unit label of the last grid any time bar drew; shared by all time bars.
    static QString unitLabel();

    // Draws the label and the tick of a level-0 cell; the tick is left out under the unit label.
    void drawTick(QPainter* painter, const QRect& cell, const QString& label, int odd,
                  int level) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    virtual void paint();

private:
    Vtl15CwhHistory* m_band = nullptr;
    QWidget* m_viewport = nullptr;
};

} // namespace Vtl15
