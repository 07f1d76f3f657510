#pragma once

#include "Vtl15CmgrMarker.h"
#include "Vtl15ImgrWaveform.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>
#include <QtWidgets/QWidget>

namespace Vtl15 {

class Vtl15CpcWaveformInfo;
class Vtl15CwgrMarkerComparisonPrivate;

// How far apart two markers of a graph are: the horizontal distance in the form the graph's
// horizontal quantity asks for (a duration, or a number) and the difference of their values
// with its unit, recomputed whenever either marker changes. The markers are not owned; a
// destroyed marker reads as none. GUI thread.
class Vtl15CwgrMarkerComparison : public QWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgrMarkerComparison(QWidget* parent = nullptr);
    ~Vtl15CwgrMarkerComparison() override;

    // Follows the two markers; recomputes at once when both are given.
    void setMarkers(Vtl15CmgrMarker* first, Vtl15CmgrMarker* second);
    // Stored for the next recomputation; 1 is a logarithmic horizontal axis.
    void setHorizontalQuantity(int quantity, int scaleType);
    int horizontalQuantity() const { return m_horizontalQuantity; }
    int horizontalScaleType() const { return m_horizontalScaleType; }
    void setTitle(const QString& title);
    QString title() const;

    // (0, NaN) for a missing marker.
    Vtl15SmgrDot firstPosition() const;
    Vtl15SmgrDot secondPosition() const;
    // -1 when a marker is missing.
    qint64 horizontalDistance() const;
    QSharedPointer<Vtl15CpcWaveformInfo> firstWaveformInfo() const;
    QSharedPointer<Vtl15CpcWaveformInfo> secondWaveformInfo() const;
    // The quantity type of the marker's waveform; 0 without marker or waveform.
    int firstQuantityType() const;
    int secondQuantityType() const;
    // Line 0 the distance, line 1 the difference.
    QString lineText(int index) const;
    // NaN unless both markers' waveforms have informations of equal value types.
    double verticalDifference() const;
    // The power of a thousand the shown difference was multiplied by.
    double valueFactor() const { return m_valueFactor; }

public slots:
    void slotStateChanged();

private:
    void updateHorizontalText();
    void updateVerticalText();

    QPointer<Vtl15CmgrMarker> m_firstMarker;
    QPointer<Vtl15CmgrMarker> m_secondMarker;
    Vtl15CwgrMarkerComparisonPrivate* m_box = nullptr;
    double m_valueFactor = 1.0;
    int m_horizontalQuantity = 0;
    int m_horizontalScaleType = 0;
};

} // namespace Vtl15
