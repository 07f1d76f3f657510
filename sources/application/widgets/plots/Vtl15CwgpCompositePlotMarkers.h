#pragma once

#include "Vtl15CmgrMarker.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15ImgrWaveform.h"

#include <array>

class QAction;
class QFrame;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CwgrGraphDetails;

// The composite plot of the analysis views: three markers the user places on the waveforms, a
// side panel on the left with the details of the shown graph, and a context menu on the plot
// area with the marker modes and the first-harmonic switch. The modes themselves live in the
// viewport; this class owns the markers, builds the controls and keeps their check marks. The
// markers live as long as the plot and keep their places when a new scene is shown. GUI thread.
class Vtl15CwgpCompositePlotMarkers : public Vtl15CwgpCompositePlot
{
    Q_OBJECT

public:
    // Where the three markers start, as fractions of the view width from its centre.
    static constexpr std::array<double, 3> kMarkerStartX{{-0.3, 0.0, 0.3}};

    Vtl15CwgpCompositePlotMarkers(QWidget* parent, const qint64& timeOffset,
                                  bool withComparisonMode, bool withMarkerFree,
                                  bool withHideFirstHarmonic, const PlotType& type);
    ~Vtl15CwgpCompositePlotMarkers() override;

    Vtl15CwgrGraphDetails* graphDetails() const { return m_graphDetails; }
    Vtl15CmgrMarker& marker(int index) { return m_markers.at(size_t(index)); }
    qint64 timeOffset() const { return m_timeOffset; }
    // Null when the option was not asked for ("Marker Free" always exists).
    QAction* markerFreeAction() const { return m_markerFreeAction; }
    QAction* comparisonModeAction() const { return m_comparisonModeAction; }
    QAction* hideFirstHarmonicAction() const { return m_hideFirstHarmonicAction; }

    // Re-places the markers that are attached to no waveform.
    void repaintMarkers();
    // Recomputes where the markers stand after the visible ranges changed.
    virtual void updateMarkerPositions();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createMarkerWidgets(const PlotType& type);
    void createActions();
    void retranslateActions();

    qint64 m_timeOffset = 0;
    bool m_withComparisonMode = false;
    bool m_withMarkerFree = false;
    bool m_withHideFirstHarmonic = false;
    QVBoxLayout* m_sideLayout = nullptr;
    QFrame* m_sideFrame = nullptr;
    Vtl15CwgrGraphDetails* m_graphDetails = nullptr;
    std::array<Vtl15CmgrMarker, 3> m_markers;
    QAction* m_markerFreeAction = nullptr;
    QAction* m_comparisonModeAction = nullptr;
    QAction* m_hideFirstHarmonicAction = nullptr;
};

} // namespace Vtl15
