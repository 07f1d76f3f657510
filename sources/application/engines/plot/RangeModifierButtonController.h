#pragma once

#include <QtWidgets/QWidget>

class ModifiableRange;
class QGridLayout;

// Eight push buttons that move the horizontal and vertical windows of a plot by a quarter of
// their width and zoom them in or out by 2 around their centres; after every click it emits
// expectedRangeChanged(), on which the owner copies the ranges into its plots and repaints. The
// ranges belong to the owner and must outlive the widget; a null range makes its buttons do
// nothing. GUI thread only.
class RangeModifierButtonController : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kShiftFraction = 0.25;
    static constexpr double kZoomInFactor = 0.5;
    static constexpr double kZoomOutFactor = 2.0;

    RangeModifierButtonController(ModifiableRange* horizontal, ModifiableRange* vertical,
                                  QWidget* parent = nullptr);

signals:
    void expectedRangeChanged();

private:
    void addButton(int row, int column, const char* text, ModifiableRange* range,
                   void (*action)(ModifiableRange&));

    ModifiableRange* m_horizontal = nullptr;
    ModifiableRange* m_vertical = nullptr;
    QGridLayout* m_grid = nullptr;
};
