#pragma once

class QWidget;

namespace Vtl15 {

// Lays out every widget of root whose layout waits for it, the innermost first, so that a text
// or value set while the widget was hidden (a tab or page not shown) takes its room. Qt lays a
// hidden widget out only when it is shown, and a layout told of a change while its widget was
// hidden passes no later change on: the widgets around it would keep its old least size. GUI
// thread.
void layOutWaitingWidgets(QWidget* root);

} // namespace Vtl15
