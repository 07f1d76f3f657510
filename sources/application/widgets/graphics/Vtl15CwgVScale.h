#pragma once

#include "Vtl15IwgScale.h"

class QSlider;
class QToolButton;

namespace Vtl15 {

// The vertical zoom scale: a vertical slider between the buttons to the highest level and one
// level up (above) and one level down and to level 0 (below). Starts with 100 levels. A wheel
// step moves one level and then reaches the parent too.
class Vtl15CwgVScale : public Vtl15IwgScale
{
    Q_OBJECT

public:
    explicit Vtl15CwgVScale(QWidget* parent = nullptr);
    ~Vtl15CwgVScale() override;

    QAbstractSlider* slider() const override;
    void retranslate() override;

    QToolButton* maximumButton() const { return m_maximumButton; }
    QToolButton* upButton() const { return m_upButton; }
    QToolButton* downButton() const { return m_downButton; }
    QToolButton* minimumButton() const { return m_minimumButton; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QToolButton* m_maximumButton = nullptr;
    QToolButton* m_upButton = nullptr;
    QSlider* m_slider = nullptr;
    QToolButton* m_downButton = nullptr;
    QToolButton* m_minimumButton = nullptr;
};

} // namespace Vtl15
