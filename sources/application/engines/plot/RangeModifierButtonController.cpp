/*
 * Turns button clicks into shifts and zooms of two ranges that it does not own. A table pairs each
 * button with a direction and an action function; the constructor walks it and addButton connects
 * the click to the action. The actions read the range's window at the moment of the click, so
 * repeated clicks build on one another.
 */
#include "RangeModifierButtonController.h"
#include "ModifiableRange.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>

namespace {

// A positive shift leads to lower values, the same sign as a drag to the right in
// RangeModifierCursorController. A window 20 wide is shifted by 5.
void towardsLower(ModifiableRange& range)
{
    range.shift(rangeWidth(range.range()) * RangeModifierButtonController::kShiftFraction);
}

void towardsHigher(ModifiableRange& range)
{
    range.shift(-rangeWidth(range.range()) * RangeModifierButtonController::kShiftFraction);
}

// A factor below 1 narrows the window: 0 to 10 becomes 2.5 to 7.5 around its centre 5.
void zoomIn(ModifiableRange& range)
{
    range.zoom(rangeCentre(range.range()), RangeModifierButtonController::kZoomInFactor);
}

void zoomOut(ModifiableRange& range)
{
    range.zoom(rangeCentre(range.range()), RangeModifierButtonController::kZoomOutFactor);
}

// The buttons: place, fixed untranslated text, which range (false horizontal, true vertical)
// and the action on it.
struct ButtonRow
{
    int row;
    int column;
    const char* text;
    bool vertical;
    void (*action)(ModifiableRange&);
};

const ButtonRow kButtons[] = {
    {0, 0, "moveLeft", false, towardsLower},     {0, 1, "moveRight", false, towardsHigher},
    {0, 2, "moveUp", true, towardsHigher},       {0, 3, "moveDown", true, towardsLower},
    {1, 0, "zoomInHorizontally", false, zoomIn}, {1, 1, "zoomOutHorizontally", false, zoomOut},
    {1, 2, "zoomInVertically", true, zoomIn},    {1, 3, "zoomOutVertically", true, zoomOut},
};

} // namespace

RangeModifierButtonController::RangeModifierButtonController(ModifiableRange* horizontal,
                                                             ModifiableRange* vertical,
                                                             QWidget* parent)
    : QWidget(parent)
    , m_horizontal(horizontal)
    , m_vertical(vertical)
    , m_grid(new QGridLayout(this))
{
    for (const ButtonRow& button : kButtons) {
        addButton(button.row, button.column, button.text,
                  button.vertical ? m_vertical : m_horizontal, button.action);
    }
}

void RangeModifierButtonController::addButton(int row, int column, const char* text,
                                              ModifiableRange* range,
                                              void (*action)(ModifiableRange&))
{
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    m_grid->addWidget(button, row, column);
    // With this as the context object the connection ends with the widget. The signal follows the
    // action, so that its receivers read the changed range.
    connect(button, &QAbstractButton::clicked, this, [this, range, action] {
        if (range == nullptr) {
            return;
        }
        action(*range);
        emit expectedRangeChanged();
    });
}
