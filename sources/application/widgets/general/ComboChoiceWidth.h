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

// For a combo box whose choices may be longer than the room it can have (norm names): its popup
// list is as wide as its widest choice, and while its current choice is wider than its text
// field the field gives the whole choice as its tooltip. Again whenever its choices, the current
// one, its size, font or style change. GUI thread.
void showLongChoices(QComboBox* combo);

} // namespace Vtl15
