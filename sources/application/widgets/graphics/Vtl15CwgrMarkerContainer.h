#pragma once

#include <QtCore/QList>
#include <QtWidgets/QFrame>

class QVBoxLayout;

namespace Vtl15 {

class Vtl15CmgrMarker;
class Vtl15CwgrMarker;
class Vtl15CwgrMarkerComparison;

// The read-out panel beside a plot with three markers: from top to bottom read-out 1,
// "Difference 1-2", read-out 2, "Difference 2-3", read-out 3, "Difference 1-3". The first
// setMarkers with three markers builds the read-outs and comparisons, later calls rebind them.
// The plot markers are not owned. GUI thread.
class Vtl15CwgrMarkerContainer : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kMarkerCount = 3;

    explicit Vtl15CwgrMarkerContainer(const qint64& timeShift, QWidget* parent = nullptr);
    ~Vtl15CwgrMarkerContainer() override;

    // Nothing when any marker is null.
    void setMarkers(Vtl15CmgrMarker* first, Vtl15CmgrMarker* second, Vtl15CmgrMarker* third);
    // Handed to every read-out and comparison; takes effect at their next refresh.
    void setHorizontalQuantity(int quantity, int scaleType);
    QFont titleFont() const;
    void setTitleFont(const QFont& font);
    void retranslate();

    // Empty until the first complete setMarkers.
    const QList<Vtl15CwgrMarker*>& markerWidgets() const { return m_markerWidgets; }
    const QList<Vtl15CwgrMarkerComparison*>& comparisons() const { return m_comparisons; }

signals:
    void signalStateChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void createMarkerWidgets();
    void bindComparisons();

    qint64 m_timeShift = 0;
    QList<Vtl15CmgrMarker*> m_markers;
    QList<Vtl15CwgrMarker*> m_markerWidgets;
    QList<Vtl15CwgrMarkerComparison*> m_comparisons;
    QVBoxLayout* m_layout = nullptr;
};

} // namespace Vtl15
