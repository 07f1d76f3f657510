#pragma once

#include "Vtl15Wire.h"

#include <QtCore/QList>

class QFrame;
class QLabel;
class QWidget;

namespace Vtl15 {

class Vtl15CwgComboBox;

// The controls the side panels of the live harmonics and interharmonics tabs share.

// The panel's width.
constexpr int kLivePanelWidth = 149;
// The wires the tabs walk, in their order.
const QList<Wire>& liveTabWires();
// The values behind the reference combo's items (0 the fundamental, 1 the RMS value) and the
// unit combo's items (index 0 "[%]" is 1, index 1 "[V], [A]" is 0).
const QList<int>& liveReferenceValues();
const QList<int>& liveUnitValues();

// A choice combo (minimum x fixed), in the "Tahoma" font where asked.
Vtl15CwgComboBox* liveChoiceCombo(QWidget* parent, const char* name, bool tahoma);
// The label above a choice (minimum x preferred, left and vertically centred).
QLabel* liveChoiceLabel(QWidget* parent, const char* name);
// The sunken line under the panel's group.
QFrame* livePanelLine(QWidget* parent);

} // namespace Vtl15
