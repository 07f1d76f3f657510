#pragma once

#include "Vtl15IegrScalePainter.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QStaticText>

class QPainter;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;

// A value scale of a graph, left (side 0) or right (side 1): chooses tick values for the current
// matrix, draws dotted grid lines (only the painter whose side is gridSide, so the user sees one
// grid), labels scaled by a power of 1000 and a rotated title in the margin. The right scale
// follows the left one: the graph hands it the left scale's tick count and where its first and
// last ticks lie. Linear scales only. Invalid settings or ranges leave no ticks and draw
// nothing, with a debug message. The painter state is saved and restored. GUI thread.
class Vtl15CegrVerticalScalePainter : public Vtl15IegrScalePainter
{
public:
    static constexpr double kDefaultEpsilon = 1e-7;
    static constexpr int kLabelGapPx = 5;
    // The smallest pixel size labels are made to fit beside the title in.
    static constexpr int kSmallestLabelPx = 7;
    static constexpr int kDecimals = 3;

    Vtl15CegrVerticalScalePainter() = default;
    ~Vtl15CegrVerticalScalePainter() override;

    virtual bool twoDecimalsBelowHundred() const;
    // Labels in fixed notation with two decimals, unscaled, while the largest tick is below 100.
    virtual void setTwoDecimalsBelowHundred(bool enabled);
    // The ticks of step mode: 0 and multiples of a 1-2-5 step when the range touches 0, otherwise
    // the multiples inside the range; the bounds themselves when the remainder is a whole step.
    // Not sorted (0 first, then the lower side, then the upper).
    virtual QList<double> stepTicks(const Vtl15CegrCoordinateMatrix& matrix);

    // Nothing for bounds of zero or NaN height; otherwise updates the ticks and draws the grid
    // and the labels as asked. scaleType 0 is linear; 1 (logarithmic) is not supported.
    void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int scaleType, bool grid,
               bool labels);
    void paintGrid(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int scaleType);
    // The labels right of the title's third of the margin (left scale) or left of it (right
    // scale), the title in that third.
    void paintLabels(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int scaleType);
    void updateTicks(const Vtl15CegrCoordinateMatrix& matrix, int scaleType, bool forced = false);

    const QList<double>& ticks() const { return m_ticks; }
    int tickCount() const { return m_ticks.size(); }
    // The smallest and largest tick; 0 without ticks.
    double minimumTick() const;
    double maximumTick() const;

    void setMargins(int left, int top, int right, int bottom);
    int side() const { return m_side; }
    void setSide(int side) { m_side = side; }
    const QColor& labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor& color) { m_labelColor = color; }
    QString title() const { return m_title.text(); }
    // Rich text; the static text is rebuilt only when the text changes.
    void setTitle(const QString& title);
    double reference() const { return m_reference; }
    // The magnitude that chooses the factor and the decimals of the labels.
    void setReference(double reference) { m_reference = reference; }
    bool autoPrefix() const { return m_autoPrefix; }
    void setAutoPrefix(bool autoPrefix) { m_autoPrefix = autoPrefix; }
    double factor() const { return m_factor; }
    double epsilon() const { return m_epsilon; }
    void setEpsilon(double epsilon) { m_epsilon = epsilon; }

    // Right scale: the left scale's tick count and where its first and last ticks lie within its
    // range (fractions of the range).
    void setAlignment(int count, double leadingFraction, double trailingFraction);
    void setRightRange(double minimum, double maximum);
    double rightMinimum() const { return m_rightMinimum; }
    double rightMaximum() const { return m_rightMaximum; }

    // The label of a tick in the chosen language, with the decimals of the magnitude or, where
    // the ticks lie closer, those that tell neighbouring ticks apart.
    QString labelText(double value) const;
    // The decimals that write the smallest distance between two of the ticks (at most 9); 0 for
    // fewer than two distinct ticks.
    static int spacingDecimals(const QList<double>& ticks);
    // Decimals for magnitude x: n - floor(log10 |x|) within 0 .. n; 0 for NaN, n for 0.
    static int valueDecimals(double x, int n);
    // The 1-2-5 candidate steps from 1e-9 upward; -1 for a negative index.
    static double candidateStep(int index);

    // The side that draws grid lines; shared by all vertical painters.
    static int gridSide();
    static void setGridSide(int side);

private:
    void countTicks(const Vtl15CegrCoordinateMatrix& matrix);
    void alignToLeft(const Vtl15CegrCoordinateMatrix& matrix);
    double chooseStep(double a, double b, double pixels) const;
    static double deviceY(const Vtl15CegrCoordinateMatrix& matrix, double value);
    // Gives the painter a smaller font when the widest shown label would reach into the title's
    // third of the margin.
    void fitLabelsBesideTitle(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                              int deviceWidth) const;

    QList<double> m_ticks;
    int m_marginLeft = 0;
    int m_marginTop = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    int m_side = 0;
    QColor m_labelColor = Qt::black;
    QStaticText m_title = makeTitle();
    double m_epsilon = kDefaultEpsilon;
    double m_factor = 1.0;
    bool m_autoPrefix = true;
    double m_reference = qQNaN();
    bool m_twoDecimalsBelowHundred = false;
    int m_alignCount = 0;
    double m_rightMinimum = 0;
    double m_rightMaximum = 0;
    double m_leadingFraction = 0;
    double m_trailingFraction = 0;

    static QStaticText makeTitle();
};

} // namespace Vtl15
