#pragma once

#include "PlotType.h"

#include "Vtl15Bank.h"
#include <QtCore/QSharedPointer>

#include <QtWidgets/QFrame>

#include <array>

class QGridLayout;
class QHBoxLayout;
class QToolButton;

namespace Vtl15 {

class Vtl15CegrGraph;
class Vtl15CmgrVerticalRange;
class Vtl15CwgHorizontalZoom;
class Vtl15CwgVerticalZoom;
class Vtl15CpcWaveformInfo;
class Vtl15CwgrVerticalRangeChoice;
class Vtl15CwgrVisibilityAndColorModifier;
class Vtl15CwgeViewport;
class Vtl15CwgeViewportComplex;
class Vtl15IegeScene;

// The frame that shows one graph scene with the controls that work on it: the waveform
// visibility-and-colour strip on top, the chooser of the left and right vertical ranges above the
// plot, a vertical zoom slider beside it, a horizontal one below it and four minimap buttons in
// the corners. The plot area has scroll bars and the "Graph scale sets" box the chooser's "Set
// scale" button shows.
// The scene belongs to the caller; the plot wires the graph's zoom models to its sliders and
// repaints the viewport when they change. Every child pointer is tested before use, so a
// derived class may remove a child. GUI thread.
class Vtl15CwgpCompositePlot : public QFrame
{
    Q_OBJECT

public:
    // Minimap corner codes as the graph takes them.
    static constexpr int kMinimapNone = 0;
    static constexpr int kMinimapTopLeft = 1;
    static constexpr int kMinimapTopRight = 2;
    static constexpr int kMinimapBottomRight = 3;
    static constexpr int kMinimapBottomLeft = 4;

    explicit Vtl15CwgpCompositePlot(QWidget* parent = nullptr);
    ~Vtl15CwgpCompositePlot() override;

    // The viewport inside the plot area; null when the plot area was removed.
    Vtl15CwgeViewport* viewport() const;
    // The plot area: the viewport with its scroll bars, the range modifier and the events band.
    Vtl15CwgeViewportComplex* complexViewport() const { return m_viewport; }
    // The viewport's scene as a graph; null without viewport, without scene or for another
    // scene.
    Vtl15CegrGraph* graph() const;
    Vtl15CwgrVerticalRangeChoice* verticalRangeChoice() const { return m_rangeChoice; }
    Vtl15CwgrVisibilityAndColorModifier* modifier() const { return m_modifier; }
    void setModifierVisible(bool visible);
    bool isModifierVisible() const;
    void retranslateModifier();
    // One more entry of the strip beside the graph's own waveforms.
    void addModifierWaveform(const QSharedPointer<Vtl15CpcWaveformInfo>& info);
    // False when there is no chooser.
    void setVerticalRangeChoiceVisible(bool visible);
    bool isVerticalRangeChoiceVisible() const;
    // Shows or hides the chooser's "Set scale" button.
    void setSetScaleButtonVisible(bool visible);
    Vtl15CwgVerticalZoom* verticalZoom() const { return m_verticalZoom; }
    Vtl15CwgHorizontalZoom* horizontalZoom() const { return m_horizontalZoom; }
    // Top-left, top-right, bottom-left, bottom-right.
    QToolButton* minimapButton(int index) const { return m_minimapButtons.at(size_t(index)); }

    // Hides only the buttons: the corner frames stay, so the layout does not shift.
    void setMinimapButtonsVisible(bool visible);
    bool minimapButtonsVisible() const { return m_minimapButtonsVisible; }
    void setZoomsVisible(bool visible);
    bool zoomsVisible() const { return m_zoomsVisible; }
    // Schedules a repaint of the viewport.
    void updateViewport();
    // Shows the scene (not owned; null for none) with its plot kind.
    virtual void setScene(Vtl15IegeScene* scene, PlotType type);

public slots:
    void slotSceneChanged();
    // Shows the graph's present range selection and zoom models.
    void slotSceneDataChanged();
    // A colour or visibility changed on the strip: the plot is repainted.
    void slotModifierChanged();
    // Exclusive minimap choice from the sending corner button (none for another sender).
    void slotMinimap();
    // Makes the range the selection of the bank in the graph's range commander; ends the
    // separate-graphs display first.
    void slotRangeSelected(Vtl15::Bank eBank, Vtl15CmgrVerticalRange* pRange);
    void initStyles();

private:
    void createWidgets();
    QFrame* cornerFrame(const QString& name, QToolButton* button);

    QGridLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_topRow = nullptr;
    QHBoxLayout* m_middleRow = nullptr;
    QHBoxLayout* m_bottomRow = nullptr;
    std::array<QToolButton*, 4> m_minimapButtons{};
    std::array<QFrame*, 4> m_cornerFrames{};
    QFrame* m_topCentre = nullptr;
    Vtl15CwgrVisibilityAndColorModifier* m_modifier = nullptr;
    Vtl15CwgrVerticalRangeChoice* m_rangeChoice = nullptr;
    Vtl15CwgVerticalZoom* m_verticalZoom = nullptr;
    Vtl15CwgHorizontalZoom* m_horizontalZoom = nullptr;
    Vtl15CwgeViewportComplex* m_viewport = nullptr;
    bool m_minimapButtonsVisible = true;
    bool m_zoomsVisible = true;
};

} // namespace Vtl15
