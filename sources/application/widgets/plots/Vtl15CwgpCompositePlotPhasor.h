#pragma once

#include "ui_Vtl15CwgpCompositePlotPhasor.h"

#include <QtWidgets/QWidget>

namespace Vtl15 {

class Vtl15CegrGraphPhasor;
class Vtl15IegeScene;

// The phasor diagram with its controls: the visibility and colour strip of its phasors above,
// the two rotate buttons, and the phasor viewport below. The scene belongs to the caller. GUI
// thread.
class Vtl15CwgpCompositePlotPhasor : public QWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgpCompositePlotPhasor(QWidget* parent = nullptr);
    ~Vtl15CwgpCompositePlotPhasor() override;

    // Shows the scene (not owned; null for none) and its phasors in the strip.
    void setScene(Vtl15IegeScene* scene);
    // The viewport's scene when it is a phasor graph, else null.
    Vtl15CegrGraphPhasor* phasorGraph() const;
    bool isModifierVisible() const;
    void setModifierVisible(bool visible);
    void retranslate();

    Vtl15CwgrVisibilityAndColorModifier* modifier() const { return m_ui.modifier; }
    Vtl15CwgeViewportPhasor* viewport() const { return m_ui.viewport; }
    QPushButton* rotateLeftButton() const { return m_ui.ButtonPhasorRotateLeft; }
    QPushButton* rotateRightButton() const { return m_ui.ButtonPhasorRotateRight; }

public slots:
    void slotSceneChanged();
    void slotModifierChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui_Vtl15CwgpCompositePlotPhasor m_ui{};
};

} // namespace Vtl15
