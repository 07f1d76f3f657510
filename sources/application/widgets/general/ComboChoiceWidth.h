#pragma once

class QComboBox;

namespace Vtl15 {

// The width a combo box needs to show its widest choice whole in its text field (its icon
// included), as its style lays the field out. GUI thread.
int widestChoiceWidth(const QComboBox* combo);

// Keeps the combo box at least as wide as its widest choice needs, and no narrower than the least
// width it has when called: again whenever its choices or their texts change (a language change
// retranslates them), and when its font or style changes. GUI thread.
void fitToWidestChoice(QComboBox* combo);

} // namespace Vtl15
