#pragma once

#include "ReportsProbabilityPlotItem.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QStaticText>

class QPainter;

namespace Reports {

// The bar chart of the norm report: one band per item, one horizontal bar per entry from the
// scale minimum to its value, green when it reaches the entry's limit and red below, over a
// dash-dot grid with scale labels and an axis title. Knows nothing of norms or report data:
// subclasses build the items. Paints into an image with fonts, so it needs a GUI application;
// the report builds its HTML, and with it the plots, on the GUI thread.
class ReportsProbabilityPlot : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWideImageWidthPx = 900;
    static constexpr int kNarrowingPx = 150;

    // The layout of the last rendering, in pixels; all 0 before the first.
    struct Geometry
    {
        int imageWidth = 0;
        int imageHeight = 0;
        int leftMargin = 0;
        int titleColumnWidth = 0;
        int labelColumnX = 0;
        int labelColumnWidth = 0;
        int plotX = 0;
        int plotWidth = 0;
        int plotY = 0;
        int rowUnit = 0;
        int plotHeight = 0;
        int scaleLabelsY = 0;
        int scaleLabelsHeight = 0;
        int axisTitleY = 0;
        int axisTitleHeight = 0;
    };

    explicit ReportsProbabilityPlot(QObject* parent = nullptr);

    // The minimum must stay below the maximum.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setDivisions(int divisions);
    int divisions() const { return m_divisions; }
    // The integers minimum + k x step for k = 0 .. divisions; unchanged with 0 divisions.
    void buildScaleLabels();
    QStringList scaleLabels() const { return m_scaleLabels; }
    void setScaleLabels(const QStringList& labels) { m_scaleLabels = labels; }
    void setTitle(const QString& title) { m_title = title; }
    QString title() const { return m_title; }
    QVector<ReportsProbabilityPlotItem> items() const { return m_items; }
    void setItems(const QVector<ReportsProbabilityPlotItem>& items) { m_items = items; }

    // Lays the chart out and paints it: 900 pixels wide when wide, 150 fewer otherwise.
    QImage render(bool wide);
    Geometry geometry() const { return m_geometry; }
    // The height of one band in the last rendering.
    int bandHeight() const;

    // The colour and text written in place of a bar narrower than one pixel.
    virtual QPair<QColor, QString> shortBarLabel(double value) const;

protected:
    QFont normalFont() const { return m_normalFont; }
    QFont boldFont() const { return m_boldFont; }

private:
    void prepareTitles();
    void layout(bool wide);
    void drawFrameAndGrid(QPainter& painter) const;
    void drawScaleLabels(QPainter& painter) const;
    void drawAxisTitle(QPainter& painter) const;
    void drawItem(QPainter& painter, const ReportsProbabilityPlotItem& item, int top) const;
    void drawBar(QPainter& painter, const ReportsProbabilityPlotEntry& entry, int top,
                 int height) const;
    float gridStep() const;

    int m_maximum = 100;
    int m_minimum = 0;
    int m_divisions = 0;
    QStringList m_scaleLabels;
    QString m_title;
    QVector<ReportsProbabilityPlotItem> m_items;
    QMap<QString, QStaticText> m_titleTexts;
    Geometry m_geometry;
    int m_bandHeight = 0;
    QFont m_normalFont;
    QFont m_boldFont;
};

} // namespace Reports
