#pragma once

#include <QtWidgets/QLineEdit>

namespace Vtl15 {

// A line edit that shows its text in italics while the user types and upright again once the
// edit is finished (Return, Enter or leaving the field), so that an entry not yet taken over is
// visibly marked. Text set by code keeps the style. GUI thread.
class Vtl15CwgLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit Vtl15CwgLineEdit(QWidget* parent = nullptr);
    ~Vtl15CwgLineEdit() override = default;

public slots:
    void slotTextEdited();
    void slotEditingFinished();

private:
    void setFontStyle(QFont::Style style);
};

} // namespace Vtl15
