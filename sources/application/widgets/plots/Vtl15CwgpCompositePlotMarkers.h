#pragma once

#include "Vtl15CmgrMarker.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QSharedPointer>

#include <array>

class QAction;
class QFont;
class QFrame;
class QMenu;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CpaSelection;
class Vtl15CwgrGraphDetails;
class Vtl15CwgrMarkerContainer;

// The composite plot of the analysis views: three markers the user places on the waveforms, a
// side panel on the left with the details of the shown graph and the read-out of the markers,
// and a context menu on the plot area with the marker modes, the first-harmonic switch, the
// separate-graphs switch and the choice of the ANSI or CBEMA curve. The modes themselves live in
// the viewport and the graph; this class owns the markers, builds the controls and keeps their check marks. The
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
    Vtl15CwgrMarkerContainer* markerContainer() const { return m_markerContainer; }
    // The font of the marker read-out; the plot's own without a read-out.
    QFont markersFont() const;
    void setMarkersFont(const QFont& font);
    Vtl15CmgrMarker& marker(int index) { return m_markers.at(size_t(index)); }
    qint64 timeOffset() const { return m_timeOffset; }
    // Null when the option was not asked for ("Marker Free" always exists).
    QAction* markerFreeAction() const { return m_markerFreeAction; }
    QAction* comparisonModeAction() const { return m_comparisonModeAction; }
    QAction* hideFirstHarmonicAction() const { return m_hideFirstHarmonicAction; }
    QAction* separateGraphsAction() const { return m_separateGraphsAction; }
    QAction* curveTypeAction() const { return m_curveTypeAction; }
    QAction* ansiAction() const { return m_ansiAction; }
    QAction* cbemaAction() const { return m_cbemaAction; }
    // The "Curve type" entry of the context menu (hidden at first).
    bool curveTypeVisible() const { return m_curveTypeVisible; }
    void setCurveTypeVisible(bool visible);
    // The events band under the plot area, once one was given to it.
    void setEventsHistoryVisible(bool visible);
    // Gives the events band of the plot area its source and shows it.
    void setEventsHistorySource(QObject* source,
                                const QSharedPointer<Vtl15CpaSelection>& selection);

    void setScene(Vtl15IegeScene* scene, PlotType type) override;

    // Re-places the markers that are attached to no waveform.
    void repaintMarkers();
    // Recomputes where the markers stand after the visible ranges changed.
    virtual void updateMarkerPositions();

public slots:
    // Check marks of "ANSI" and "CBEMA" from the ANSI/CBEMA graph's draw mode.
    void slotCurveActionUpdate();
    void slotSeparateGraphs(bool bSeparate);
    // The separate-graphs display ended elsewhere: the check mark goes.
    void slotSeparateGraphsTick();
    void slotMarkerContainerChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createMarkerWidgets(const PlotType& type);
    void createActions();
    void retranslateActions();
    void chooseCurve(int drawMode);

    qint64 m_timeOffset = 0;
    bool m_withComparisonMode = false;
    bool m_withMarkerFree = false;
    bool m_withHideFirstHarmonic = false;
    QVBoxLayout* m_sideLayout = nullptr;
    QFrame* m_sideFrame = nullptr;
    Vtl15CwgrGraphDetails* m_graphDetails = nullptr;
    Vtl15CwgrMarkerContainer* m_markerContainer = nullptr;
    std::array<Vtl15CmgrMarker, 3> m_markers;
    QAction* m_markerFreeAction = nullptr;
    QAction* m_comparisonModeAction = nullptr;
    QAction* m_hideFirstHarmonicAction = nullptr;
    QAction* m_separateGraphsAction = nullptr;
    QAction* m_curveTypeAction = nullptr;
    QAction* m_ansiAction = nullptr;
    QAction* m_cbemaAction = nullptr;
    QMenu* m_curveTypeMenu = nullptr;
    bool m_curveTypeVisible = false;
    bool m_replacingMarkers = false;
};

} // namespace Vtl15
