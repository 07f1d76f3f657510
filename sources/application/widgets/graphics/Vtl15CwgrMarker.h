#pragma once

#include "Vtl15CmgrMarker.h"
#include "Vtl15ImgrWaveform.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Vtl15 {

class Vtl15CwgrMarkerPrivate;

// The read-out of one plot marker: a box titled with the read-out's name and the waveform the
// marker sits on, and lines with the marker's date, position and value, in the waveform's colour
// (gray while the waveform is hidden). It follows the marker, which it never moves; the marker
// is not owned and a destroyed marker reads as none. GUI thread.
class Vtl15CwgrMarker : public QWidget
{
    Q_OBJECT

public:
    // timeShift: nanoseconds added to a date-time position before it is shown.
    explicit Vtl15CwgrMarker(const qint64& timeShift, QWidget* parent = nullptr);
    ~Vtl15CwgrMarker() override;

    // Refreshes at once and then on every change of the marker.
    void setMarker(Vtl15CmgrMarker* marker);
    Vtl15CmgrMarker* marker() const { return m_marker; }
    // The title's prefix ("Value 1: "); the title is refreshed when it changes.
    void setName(const QString& name);
    QString name() const { return m_name; }
    // Stored for the next refresh: 0, 1 date-time, 2 duration, 3, 4 numeric axes; a scale type
    // of 1 is a logarithmic horizontal axis.
    void setHorizontalQuantity(int quantity, int scaleType);
    int horizontalQuantity() const { return m_horizontalQuantity; }
    int horizontalScaleType() const { return m_horizontalScaleType; }
    QFont titleFont() const;
    void setTitleFont(const QFont& font);

    // (0, NaN) without marker.
    Vtl15SmgrDot dot() const;
    QString titleText() const;
    // Invalid without waveform information.
    QColor waveformColor() const;
    // The power of ten the shown value was multiplied by.
    double valueScale() const { return m_valueScale; }
    Vtl15CwgrMarkerPrivate* box() const { return m_box; }

    // The refresh that re-pads the title after a language change.
    void updatePositionTexts();

signals:
    void signalStateChanged();

public slots:
    void slotStateChanged();

private:
    void updateColor();
    void updateTitle();
    void updateValueText();

    qint64 m_timeShift = 0;
    Vtl15CwgrMarkerPrivate* m_box = nullptr;
    double m_valueScale = 1.0;
    QPointer<Vtl15CmgrMarker> m_marker;
    QString m_name;
    int m_horizontalQuantity = 0;
    int m_horizontalScaleType = 0;
};

} // namespace Vtl15
