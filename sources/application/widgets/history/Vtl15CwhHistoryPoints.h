#pragma once

#include "Vtl15CwhHistory.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

namespace Vtl15 {

// The history band of point marks: on every line of the projection its title and up to five
// planes of marks (samples, arrows, an orange and a white selector, markers) drawn with small
// tinted pictures, thinned to one picture per pixel; a label box over the hovered line; a tool
// tip with the time under the cursor. GUI thread only.
class Vtl15CwhHistoryPoints : public Vtl15CwhHistory
{
    Q_OBJECT

public:
    static constexpr int kPlaneCount = 5;

    // The picture of one plane and where it sits relative to the mark's pixel and line.
    struct PlanePicture
    {
        QPixmap pixmap;
        QPoint offset;
    };

    Vtl15CwhHistoryPoints(int lineStacking, QObject* parent, QAbstractSlider* verticalSlider);
    ~Vtl15CwhHistoryPoints() override;

    // Width of the sample dot's picture.
    double markSize() const override;
    // Room for a line's title between its marks and the marks of the line above: the title's
    // height and a mark's, and never less than the band's least height.
    double minimumLineHeight() const override;

    // The tinted picture of plane 0 to 4 of a line; a null picture for another plane ("Unknown
    // plane") or without a projection.
    PlanePicture pointPixmap(uint line, int plane) const;
    // The indexed picture with every colour entry scaled by the tint and lightened; null when the
    // file cannot be read.
    static QPixmap tintPixmap(const QString& file, const QColor& tint);
    // The picture drawn at x 0 and x 1 on a transparent picture one pixel wider.
    static QPixmap widenPixmap(const QPixmap& source);

    // The tool tip for a time: the date-time with the selection's time shift, and the clamp
    // type's text in brackets when the code is not 0.
    QString toolTipText(double time, quint8 clampType) const;

protected:
    void drawData(QPainter& painter, const Vtl15CmtDateTimeRange& visible) override;
    void showToolTip(const QPoint& globalPos, double time, quint8 clampType) override;

private:
    void drawHoverLabel(QPainter& painter, uint line, double x, double titleHeight);
    // The height a title takes above its line: its text's and a margin of 5 pixels.
    static int titleHeight();
};

} // namespace Vtl15
