#pragma once

#include "Vtl15IwgScale.h"
#include "ui_Vtl15CwgVScale.h"

namespace Vtl15 {

// The vertical zoom scale: a vertical slider between the buttons to the highest level and one
// level up (above) and one level down and to level 0 (below). Starts with 100 levels. A wheel
// step moves one level and then reaches the parent too. Its form is the Designer form
// Vtl15CwgVScale.ui.
class Vtl15CwgVScale : public Vtl15IwgScale
{
    Q_OBJECT

public:
    explicit Vtl15CwgVScale(QWidget* parent = nullptr);
    ~Vtl15CwgVScale() override;

    QAbstractSlider* slider() const override;
    void retranslate() override;

    QToolButton* maximumButton() const { return m_ui.toolButton_1; }
    QToolButton* upButton() const { return m_ui.toolButton_2; }
    QToolButton* downButton() const { return m_ui.toolButton_3; }
    QToolButton* minimumButton() const { return m_ui.toolButton_4; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    Ui_Vtl15CwgVScale m_ui{};
};

} // namespace Vtl15
