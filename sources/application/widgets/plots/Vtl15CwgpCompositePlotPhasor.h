#pragma once

#include <QtWidgets/QWidget>

class QFrame;
class QGridLayout;
class QPushButton;

namespace Vtl15 {

class Vtl15CegrGraphPhasor;
class Vtl15CwgeViewportPhasor;
class Vtl15CwgrVisibilityAndColorModifier;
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

    Vtl15CwgrVisibilityAndColorModifier* modifier() const { return m_modifier; }
    Vtl15CwgeViewportPhasor* viewport() const { return m_viewport; }
    QPushButton* rotateLeftButton() const { return m_rotateLeft; }
    QPushButton* rotateRightButton() const { return m_rotateRight; }

public slots:
    void slotSceneChanged();
    void slotModifierChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    QGridLayout* m_layout = nullptr;
    Vtl15CwgrVisibilityAndColorModifier* m_modifier = nullptr;
    QFrame* m_buttonsContainer = nullptr;
    QPushButton* m_rotateLeft = nullptr;
    QPushButton* m_rotateRight = nullptr;
    Vtl15CwgeViewportPhasor* m_viewport = nullptr;
};

} // namespace Vtl15
