#pragma once

#include <QtGui/QBrush>
#include <QtGui/QRadialGradient>
#include <QtWidgets/QWidget>

#include <array>

namespace Vtl15 {

// The pie of the analyzer-memory page: how the recording memory is shared among the measurement
// points P1 to P4 and the free part, one shaded sector each, labelled with its percentage when it
// is wide enough, in white or black, whichever reads better on the sector's face there. The
// spans are whole degrees that always add up to a full turn: the rounding remainder goes to the
// free sector, or to P4 when nothing is free. Takes no input. GUI thread.
class Vtl15CwgSelector5Widget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSectorCount = 5;
    // The free sector's index among the spans and percentages.
    static constexpr int kFree = 4;
    // A sector this wide or narrower carries no label.
    static constexpr int kLabelledSpanDegrees = 18;

    explicit Vtl15CwgSelector5Widget(QWidget* parent = nullptr);
    ~Vtl15CwgSelector5Widget() override;

    void setPercentages(double p1, double p2, double p3, double p4);
    // P1 to P4, then the free part.
    double percentage(int sector) const { return m_percentages.at(size_t(sector)); }
    int span(int sector) const { return m_spans.at(size_t(sector)); }
    // The sector's label and its percentage on a second line ("P1\n20.0%").
    QString labelText(int sector) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildBrushes();

    std::array<double, kSectorCount> m_percentages{};
    std::array<int, kSectorCount> m_spans{};
    std::array<QRadialGradient, kSectorCount> m_gradients;
    std::array<QBrush, kSectorCount> m_brushes;
};

} // namespace Vtl15
