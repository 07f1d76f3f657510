/*
 * Turns the value bounds of a plot into tick values and draws them as grid lines, number labels
 * and an upright title. paint() refills m_ticks through updateTicks(), and the drawing methods
 * read that list. Ticks come either from a fixed count, which divides the range evenly, or from a
 * pixel distance, which looks for a round step. In the second mode the right scale follows the
 * left one's count, so setAlignment() has to be called before it is painted. Throughout,
 * bounds().top() is the lower value and bounds().bottom() the upper one.
 */
#include "Vtl15CegrVerticalScalePainter.h"

#include "GraphsLogging.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmgrPoint.h"

#include <QtCore/QLocale>
#include <QtCore/QRect>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QTextOption>

#include <algorithm>
#include <array>
#include <cmath>

namespace Vtl15 {

namespace {

// The candidate steps are mantissa × 10^(k - 9): 1e-9, 2e-9, 5e-9, 1e-8 ... Keeping the mantissa
// whole makes the steps of 1 and above exact (1e-9 × 1e9 is not exactly 1 in binary).
constexpr std::array<double, 3> kCandidateMantissas = {{1.0, 2.0, 5.0}};
constexpr int kCandidateFirstExponent = -9;
// More candidates than any finite range can use: past 10^308 the steps are infinite.
constexpr int kCandidateLimit = 3 * 320;
// A right-scale tick this close below 0 is written as 0, not as "-0".
constexpr double kNegativeZeroBand = 1e-6;

// No tick step is finer than the first candidate's 10^-9.
constexpr int kMostLabelDecimals = 9;
// Below this the logarithm of a spacing that is a power of ten counts as whole.
constexpr double kDecimalsTolerance = 1e-6;

constexpr int kLinearScale = 0;
constexpr int kLogarithmicScale = 1;

// One value for all painters: setting it through one of them changes which side draws the grid
// everywhere.
int gridSideValue = 0;

} // namespace

Vtl15CegrVerticalScalePainter::~Vtl15CegrVerticalScalePainter() = default;

QStaticText Vtl15CegrVerticalScalePainter::makeTitle()
{
    QStaticText title;
    QTextOption option(Qt::AlignHCenter | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    title.setTextOption(option);
    // Markup in the title is interpreted, so a literal < or & has to be escaped by whoever sets
    // it.
    title.setTextFormat(Qt::RichText);
    return title;
}

bool Vtl15CegrVerticalScalePainter::twoDecimalsBelowHundred() const
{
    return m_twoDecimalsBelowHundred;
}

void Vtl15CegrVerticalScalePainter::setTwoDecimalsBelowHundred(bool enabled)
{
    m_twoDecimalsBelowHundred = enabled;
}

int Vtl15CegrVerticalScalePainter::gridSide()
{
    return gridSideValue;
}

void Vtl15CegrVerticalScalePainter::setGridSide(int side)
{
    gridSideValue = side;
}

void Vtl15CegrVerticalScalePainter::setMargins(int left, int top, int right, int bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
}

void Vtl15CegrVerticalScalePainter::setTitle(const QString& title)
{
    // Setting the text makes QStaticText lay it out again, so an unchanged title is left alone.
    if (m_title.text() != title)
        m_title.setText(title);
}

void Vtl15CegrVerticalScalePainter::setAlignment(int count, double leadingFraction,
                                                 double trailingFraction)
{
    // The count is that of the left scale's ticks. The fractions are the parts of the range that
    // alignToLeft() leaves free before the first and after the last tick.
    m_alignCount = count;
    m_leadingFraction = leadingFraction;
    m_trailingFraction = trailingFraction;
}

void Vtl15CegrVerticalScalePainter::setRightRange(double minimum, double maximum)
{
    m_rightMinimum = minimum;
    m_rightMaximum = maximum;
}

double Vtl15CegrVerticalScalePainter::minimumTick() const
{
    // The list has to be searched because it need not be sorted: around 0, stepTicks() puts 0
    // first, then the negative ticks, then the positive ones. An empty list gives 0.
    return m_ticks.isEmpty() ? 0.0 : *std::min_element(m_ticks.cbegin(), m_ticks.cend());
}

double Vtl15CegrVerticalScalePainter::maximumTick() const
{
    return m_ticks.isEmpty() ? 0.0 : *std::max_element(m_ticks.cbegin(), m_ticks.cend());
}

double Vtl15CegrVerticalScalePainter::deviceY(const Vtl15CegrCoordinateMatrix& matrix, double value)
{
    return matrix.mapToDeviceInside(Vtl15CmgrPoint(matrix.bounds().left(), value)).y();
}

double Vtl15CegrVerticalScalePainter::candidateStep(int index)
{
    if (index < 0)
        return -1;
    const int size = int(kCandidateMantissas.size());
    // The index runs through the mantissas before the exponent rises: 27 gives 1 × 10^0 = 1, 28
    // gives 2, 29 gives 5 and 30 gives 10.
    return kCandidateMantissas[size_t(index % size)]
        * std::pow(10.0, index / size + kCandidateFirstExponent);
}

// Finds the smallest candidate whose ticks lie at least stepSize() pixels apart when the values a
// to b fill the given pixels. Both bounds are magnitudes, so a must not be negative; -1 means no
// step.
double Vtl15CegrVerticalScalePainter::chooseStep(double a, double b, double pixels) const
{
    // Written so that NaN bounds or pixels give no step as well.
    if (!(a < b) || a < 0 || !(pixels > 0) || stepSize() <= 0 || stepSize() > pixels)
        return -1;
    const double range = std::fabs(b - a);
    for (int i = 0; i < kCandidateLimit; ++i) {
        const double step = candidateStep(i);
        if (step <= range) {
            // For 0 to 230 on 400 pixels with a step size of 40, a step of 20 gives 34 pixels and
            // is passed over; 50 gives 86 and is taken.
            if (std::trunc(pixels * step / range) >= stepSize())
                return step;
            continue;
        }
        // No candidate was wide enough in pixels while fitting the interval.
        const double n = std::trunc(b / step);
        return (a <= step * n && step * n <= b) ? step : -1;
    }
    return -1;
}

void Vtl15CegrVerticalScalePainter::updateTicks(const Vtl15CegrCoordinateMatrix& matrix,
                                                int scaleType, bool forced)
{
    // Cleared before the checks, so a refused setting leaves no ticks and paint() draws nothing,
    // not even the title.
    m_ticks.clear();
    const double lo = matrix.bounds().top();
    const double hi = matrix.bounds().bottom();
    const double height = std::fabs(matrix.deviceRect().height());
    // The step size is in pixels and cannot exceed the plot's height; the count may be one more
    // than the height, a tick on every pixel row.
    if (useStepSize() && (stepSize() < 1 || stepSize() > height)) {
        qCDebug(lcGraphs) << "Vtl15CegrVerticalScalePainter::stepSize(): invalid value";
        return;
    }
    if (!useStepSize() && !(0 < stepCount() && stepCount() <= height + 1)) {
        qCDebug(lcGraphs) << "Vtl15CegrVerticalScalePainter::stepCount(): invalid value";
        return;
    }
    if (scaleType == kLogarithmicScale) {
        qCDebug(lcGraphs) << "No support for Logarithmic scale";
        return;
    }
    if (scaleType != kLinearScale)
        return;
    // Negated so that NaN bounds are turned away as well.
    if (!(lo < hi)) {
        qCDebug(lcGraphs).noquote() << QStringLiteral("Linear scale: [start >= stop (%1 >= %2)]")
                                           .arg(lo, 0, 'g', -1)
                                           .arg(hi, 0, 'g', -1);
        return;
    }
    if (!useStepSize()) {
        countTicks(matrix);
    } else if (m_side == 0 || forced) {
        m_ticks = stepTicks(matrix);
    } else {
        // The right scale gets as many ticks as the left one.
        setStepCount(m_alignCount);
        countTicks(matrix);
    }
    if (!m_autoPrefix)
        m_factor = 1.0;
    else if (std::isfinite(m_reference) && m_reference != 0)
        m_factor = std::pow(10.0, -3 * std::floor(std::log10(std::fabs(m_reference)) / 3));
}

void Vtl15CegrVerticalScalePainter::countTicks(const Vtl15CegrCoordinateMatrix& matrix)
{
    const double lo = matrix.bounds().top();
    const double hi = matrix.bounds().bottom();
    const int n = stepCount();
    if (n <= 0 || n > std::fabs(matrix.deviceRect().height()) + 1 || !(lo < hi))
        return;
    // A count of 1 also gives both bounds.
    if (n <= 2) {
        m_ticks = {lo, hi};
    } else {
        const double d = (hi - lo) / (n - 1);
        m_ticks.append(lo);
        // A tiny range divided by the count can underflow to 0; then just the two bounds remain.
        if (d > 0) {
            double value = lo;
            for (int i = 0; i < n - 2; ++i) {
                value += d;
                // The values are summed, so rounding could carry one up to hi, which is appended
                // exactly below; the test prevents a duplicate. Five ticks over 0 to 100 give 0,
                // 25, 50, 75, 100.
                if (value < hi)
                    m_ticks.append(value);
            }
        }
        m_ticks.append(hi);
    }
    if (m_side == 1)
        alignToLeft(matrix);
}

void Vtl15CegrVerticalScalePainter::alignToLeft(const Vtl15CegrCoordinateMatrix& matrix)
{
    // The left scale's count must index into the ticks and give at least one interval.
    if (m_ticks.isEmpty() || m_alignCount < 2 || m_alignCount > m_ticks.size())
        return;
    const double range = matrix.bounds().bottom() - matrix.bounds().top();
    // With ticks from 0 to 200, a count of 5 and fractions of 0.1 and 0.05, first is 20, last is
    // 190 and d is 42.5. If the fractions are the left scale's gaps, these ticks fall on the same
    // rows as the left ones.
    const double first = m_ticks.first() + range * m_leadingFraction;
    const double last = m_ticks.at(m_alignCount - 1) - range * m_trailingFraction;
    const double d = (last - first) / (m_alignCount - 1);
    QList<double> aligned = {first};
    for (int i = 1; i <= m_alignCount - 2; ++i) {
        double value = first + d * i;
        if (value > -kNegativeZeroBand && value < 0)
            value = 0;
        aligned.append(value);
    }
    aligned.append(last);
    m_ticks = aligned;
}

QList<double> Vtl15CegrVerticalScalePainter::stepTicks(const Vtl15CegrCoordinateMatrix& matrix)
{
    QList<double> ticks;
    const double lo = matrix.bounds().top();
    const double hi = matrix.bounds().bottom();
    if (!(hi > lo))
        return ticks;
    const double absLo = std::fabs(lo);
    const double absHi = std::fabs(hi);
    // The product is 0 or negative exactly when the bounds have different signs or one of them is
    // 0, apart from underflow.
    if (lo * hi <= 0) {
        // The range contains or touches 0: walk from 0 to both bounds.
        const double v = absLo > absHi ? lo : hi;
        // The step is chosen on the longer stretch, from 0 to the bound farther away, and then
        // used on both sides. For -50 to 200 on 500 pixels that stretch is 400 pixels.
        const double pixels = std::fabs(deviceY(matrix, v) - deviceY(matrix, 0));
        if (pixels <= stepSize())
            return ticks;
        const double s = chooseStep(0, std::fabs(v), pixels);
        if (s <= 0)
            return ticks;
        ticks.append(0);
        const auto walk = [&](double bound) {
            const double absBound = std::fabs(bound);
            const double sign = bound >= 0 ? 1.0 : -1.0;
            for (int k = 1; k - 1 < absBound / s; ++k) {
                // Multiplied, not summed, so the rounding error does not grow along the axis.
                const double value = k * s;
                if (value > absBound)
                    break;
                ticks.append(value * sign);
            }
        };
        walk(lo);
        // Catches a bound that is itself a multiple but was missed through rounding: with a step
        // of 0.1 and a bound of 0.3, 3 × 0.1 comes out slightly above 0.3 and ends the walk at
        // 0.2. Nearly a whole step is then left, and the bound is added as it stands.
        if (absLo - std::fabs(ticks.last()) > s - m_epsilon)
            ticks.append(lo);
        walk(hi);
        const double remainder = absHi / s == 0 ? absHi : absHi - std::fabs(ticks.last());
        if (remainder > s - m_epsilon)
            ticks.append(hi);
        return ticks;
    }
    // The range lies on one side of 0.
    const double near = absLo < absHi ? lo : hi;
    const double far = absLo < absHi ? hi : lo;
    const double a = std::fabs(near);
    const double b = std::fabs(far);
    const double sign = lo >= 0 ? 1.0 : -1.0;
    const double pixels = std::fabs(matrix.deviceRect().height());
    if (pixels <= stepSize())
        return ticks;
    const double s = chooseStep(a, b, pixels);
    if (s <= 0)
        return ticks;
    // The first multiple of the step at or beyond a. If it coincides with a, the bound itself
    // becomes the tick; if it lies almost a full step further on, a was just past a multiple, and
    // both are added.
    double f = std::ceil(a / s) * s;
    if (f - a < m_epsilon) {
        ticks.append(near);
    } else {
        if (f - a > s - m_epsilon)
            ticks.append(near);
        if (a <= f && f <= b)
            ticks.append(f * sign);
    }
    // The number of multiples after f: for a = 100, b = 230 and s = 20 it is (220 - 100) / 20 = 6,
    // which adds 120 to 220.
    const double m = (std::floor(b / s) * s - f) / s;
    for (int k = 0; m > k; ++k) {
        f += s;
        if (f > b)
            break;
        ticks.append(f * sign);
    }
    if (!ticks.isEmpty() && b - std::fabs(ticks.last()) > s - m_epsilon)
        ticks.append(far);
    return ticks;
}

int Vtl15CegrVerticalScalePainter::valueDecimals(double x, int n)
{
    if (std::isnan(x))
        return 0;
    if (x == 0)
        return n;
    // Larger values get fewer decimals: with n = 3, 45 gives 2, 4500 gives 0, and 0.02 would give
    // 5 but is held at 3.
    return qBound(0, n - int(std::floor(std::log10(std::fabs(x)))), n);
}

int Vtl15CegrVerticalScalePainter::spacingDecimals(const QList<double>& ticks)
{
    // Neighbours have to be compared, and the ticks may come unsorted. Equal ticks are ignored,
    // and fewer than two distinct ones give 0 decimals.
    QList<double> sorted = ticks;
    std::sort(sorted.begin(), sorted.end());
    double spacing = qInf();
    for (int i = 1; i < sorted.size(); ++i) {
        const double d = sorted.at(i) - sorted.at(i - 1);
        if (d > 0 && d < spacing)
            spacing = d;
    }
    if (!std::isfinite(spacing))
        return 0;
    // A spacing of 0.02 gives 1.7, rounded up to 2. The tolerance keeps 0.1 at 1 decimal when its
    // logarithm comes out a trace too large.
    const double decimals = std::ceil(-std::log10(spacing) - kDecimalsTolerance);
    return int(qBound(0.0, decimals, double(kMostLabelDecimals)));
}

QString Vtl15CegrVerticalScalePainter::labelText(double value) const
{
    // In the language chosen in the program, as the tables and read-outs beside the plot.
    const QLocale locale;
    // This form shows the plain value, without m_factor, and depends on the largest tick, so all
    // labels of a scale switch together.
    if (m_twoDecimalsBelowHundred && maximumTick() < 100)
        return locale.toString(value, 'f', 2);
    // The magnitude gives the usual decimals; a narrow range needs as many more as tell its
    // neighbouring ticks apart (229.96, 229.98 ... not 230.0 each).
    QList<double> scaled;
    // The spacing is measured as it will be shown: ticks 500 apart with a factor of 0.001 are 0.5
    // apart and need one decimal.
    for (const double tick : qAsConst(m_ticks))
        scaled.append(tick * m_factor);
    const int decimals =
        std::max(valueDecimals(m_reference * m_factor, kDecimals), spacingDecimals(scaled));
    return locale.toString(value * m_factor, 'f', decimals);
}

void Vtl15CegrVerticalScalePainter::paint(QPainter* painter,
                                          const Vtl15CegrCoordinateMatrix& matrix, int scaleType,
                                          bool grid, bool labels)
{
    const double height = matrix.bounds().height();
    if (std::isnan(height) || height == 0)
        return;
    updateTicks(matrix, scaleType);
    if (m_ticks.isEmpty())
        return;
    if (grid)
        paintGrid(painter, matrix, scaleType);
    if (labels)
        paintLabels(painter, matrix, scaleType);
}

void Vtl15CegrVerticalScalePainter::paintGrid(QPainter* painter,
                                              const Vtl15CegrCoordinateMatrix& matrix, int)
{
    // Of a left and a right scale over the same plot, just the one on the shared grid side draws
    // lines, so two grids never overlie each other.
    if (!painter || m_side != gridSideValue)
        return;
    const QRectF& device = matrix.deviceRect();
    painter->save();
    QPen pen(gridColor());
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    for (const double tick : qAsConst(m_ticks)) {
        const double y = deviceY(matrix, tick);
        if (device.top() <= y && y <= device.bottom())
            painter->drawLine(int(device.left()), int(y), int(device.right()), int(y));
    }
    painter->restore();
}

void Vtl15CegrVerticalScalePainter::fitLabelsBesideTitle(QPainter* painter,
                                                         const Vtl15CegrCoordinateMatrix& matrix,
                                                         int deviceWidth) const
{
    // The outer third of the margin is the title's; the labels have the rest beside the plot.
    const QRectF& device = matrix.deviceRect();
    const int band = m_side == 0 ? m_marginLeft / 3 : m_marginRight / 3;
    const int room = m_side == 0 ? int(device.left() - kLabelGapPx) - band
                                 : deviceWidth - band - int(device.right() + kLabelGapPx);
    if (band <= 0 || room <= 0)
        return;
    int widest = 0;
    const QFontMetrics metrics = painter->fontMetrics();
    for (const double tick : qAsConst(m_ticks)) {
        const double y = deviceY(matrix, tick);
        // Ticks outside the plot get no label and therefore do not count towards the width.
        if (device.top() <= y && y <= device.bottom())
            widest = std::max(widest, metrics.horizontalAdvance(labelText(tick)));
    }
    if (widest <= room)
        return;
    // A font too wide for the room is made smaller in proportion, so that no label reaches into
    // the title.
    QFont font = painter->font();
    // QFontInfo gives the size in pixels even for a font set in points, where QFont::pixelSize()
    // returns -1.
    const int px = QFontInfo(font).pixelSize();
    // 12 pixels with 40 of room and a widest label of 60 become 8. Below kSmallestLabelPx the size
    // does not fall, even if the labels are then still too wide.
    font.setPixelSize(std::max(kSmallestLabelPx, px * room / widest));
    painter->setFont(font);
}

void Vtl15CegrVerticalScalePainter::paintLabels(QPainter* painter,
                                                const Vtl15CegrCoordinateMatrix& matrix, int)
{
    if (!painter || !painter->device())
        return;
    const QRectF& device = matrix.deviceRect();
    const int deviceWidth = painter->device()->width();
    const int deviceHeight = painter->device()->height();
    painter->save();
    painter->setPen(m_labelColor);
    // Kept before the labels may shrink the painter's font, so that the title is drawn at its full
    // size.
    const QFont titleFont = painter->font();
    fitLabelsBesideTitle(painter, matrix, deviceWidth);
    const int px = QFontInfo(painter->font()).pixelSize();
    for (const double tick : qAsConst(m_ticks)) {
        const double y = deviceY(matrix, tick);
        if (!(device.top() <= y && y <= device.bottom()))
            continue;
        // Puts a box one font size high with its middle on the tick's row.
        const int top = int(y - px / 2);
        const QString text = labelText(tick);
        QRect box;
        int flags = Qt::AlignVCenter;
        if (m_side == 0) {
            box = QRect(0, top, int(device.left() - kLabelGapPx), px);
            flags |= Qt::AlignRight;
        } else {
            box = QRect(int(device.right() + kLabelGapPx), top, deviceWidth, px);
            flags |= Qt::AlignLeft;
        }
        // The box is as low as the font size and may be too small for the text; boundingRect()
        // enlarges it as needed, so that nothing is clipped.
        painter->drawText(painter->boundingRect(box, flags, text), flags, text);
    }
    // The title reads upward, centred on the plot's height in the outer third of the margin.
    painter->setFont(titleFont);
    // From here on x runs up the device and y runs to the right: the device point (X, Y) is
    // addressed as (-Y, X).
    painter->rotate(-90);
    const QSizeF size = m_title.size();
    const int centre = (m_marginTop + deviceHeight - m_marginBottom) / 2;
    // With a centre of 200 and a title 100 wide, x is -250, so the text runs from device row 250
    // up to row 150.
    const double x = -(size.width() / 2 + centre);
    // Centres the title's height in its third of the margin: a margin of 90 and a height of 12
    // give 9. On the right the third's start is added, 570 for a device 600 wide.
    const double y = m_side == 0
        ? (m_marginLeft / 3 - size.height()) / 2
        : (m_marginRight / 3 - size.height()) / 2 + (deviceWidth - m_marginRight / 3);
    painter->drawStaticText(QPoint(int(x), int(y)), m_title);
    painter->restore();
}

} // namespace Vtl15
