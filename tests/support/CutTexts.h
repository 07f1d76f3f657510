#pragma once

#include <QtCore/QStringList>

#include <functional>

class QWidget;

// Finds the texts a screen shows cut: a label, button, group title, tab or column title wider
// than the room its widget has, unless it is elided and its tooltip gives the whole text, and a
// group title drawn across the group's own widgets; and, asked apart, the current choice of a
// combo box wider than the box's text field and a tree entry wider than its room. The
// screens in the longer languages (German, Russian) are checked with it at the main window's
// first size. GUI thread.
namespace VtlTest {

// The cut texts of the widgets of screen that are shown within top, one line each: where the
// widget is (its object name under up to two named parents), its text and the room it needs and
// has.
QStringList cutTexts(QWidget* screen, QWidget* top);

// The cut choices and tree entries of the widgets of screen that are shown within top, one line
// each as cutTexts gives them: a combo box whose current choice is wider than its text field
// (unless the field gives the whole choice as its tooltip and the box's list, opened, holds every
// choice whole),
// and a tree entry (check box, icon and text as the tree's delegate sizes it) wider than the room
// its column leaves it within the tree's visible width, unless the toolkit elides it and its
// tooltip gives the whole text.
QStringList cutChoicesAndEntries(QWidget* screen, QWidget* top);

// The texts of the widgets of screen shown within top that a sibling widget stands over (a
// choice box placed across a field whose text it hides), one line each: where the widget is, its
// text and what stands over it.
QStringList coveredTexts(QWidget* screen, QWidget* top);

// Lets the screen lay itself out: true once the places of its widgets within top stay the same
// over a pass of the event loop, false when they still move after timeoutMs.
bool settle(QWidget* screen, QWidget* top, int timeoutMs = 5000);

// The cut texts of every page of the screen: the screen as shown, then each enabled tab of its
// shown tab widgets and each page of its shown stacked widgets in turn (each put back as it was
// afterwards), every line once.
QStringList cutTextsOfEveryPage(QWidget* screen, QWidget* top);

// What collect finds on every page of the screen, visited as cutTextsOfEveryPage visits them,
// every line once.
QStringList onEveryPage(QWidget* screen, QWidget* top, const std::function<QStringList()>& collect);

// Writes each cut text on a line of its own ("cut: ..."), because a failure message is shortened;
// true when there is none.
bool noneCut(const QStringList& cut);

} // namespace VtlTest
