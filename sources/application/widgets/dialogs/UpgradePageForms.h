#pragma once

#include <QtCore/QString>

#include <initializer_list>

class QBoxLayout;
class QGridLayout;
class QTextEdit;
class QToolButton;
class QWidget;

namespace Vtl15 {

// The parts the firmware upgrade pages of the connection wizard share: their HTML templates
// with the placeholders "@TEXT1@" (the heading) and, on the offer, "@TEXT2@" and "@TEXT3@", and
// the widgets of their forms.

// The offer's text: the heading band, the warning in orange and the question.
QString upgradeOfferTemplate();
// The heading band of the progress and result pages.
QString upgradeHeadingTemplate();

// A tool button with the icon of a resource at 24 x 24 and its text beside it.
QToolButton* upgradePageButton(QWidget* page, const QString& objectName, const QString& icon,
                               int minimumWidth);
// The button row: spacing 9, margins 5 0 5 5, an expanding spacer, then the buttons.
QBoxLayout* upgradePageButtonRow(std::initializer_list<QToolButton*> buttons);
// The left-bottom picture "label_25" of a page.
void addUpgradePagePicture(QWidget* page, QGridLayout* grid, int row, const QString& picture);
// The raised frame "frame" with the read-only heading text "textEdit", at row 0 column 1.
QTextEdit* addUpgradeHeadingFrame(QWidget* page, QGridLayout* grid);
// A sunken horizontal line across the page at row.
void addUpgradePageLine(QWidget* page, QGridLayout* grid, int row, const QString& objectName);

} // namespace Vtl15
