#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

class ZoomLevelSource;

// Turns the zoom level of a scale widget into a value looked up in a table (index = level), so
// that equal steps of the widget walk through unequal spans. GUI thread.
class Vtl15CesNonLinearScale : public QObject
{
    Q_OBJECT

public:
    Vtl15CesNonLinearScale();
    ~Vtl15CesNonLinearScale() override;

    // Detaches the widget attached before and lets the new one (not owned; may be null) drive
    // this object through its signalZoomChanged(int).
    void setScale(ZoomLevelSource* scale);
    ZoomLevelSource* scale() const { return m_scale; }

    // Replaces the table; emits nothing.
    void setValues(const QVector<qint64>& values);
    QVector<qint64> values() const { return m_values; }

    // The table entry of the widget's present level; the last entry for a level outside the
    // table; 1 for an empty table. Without a widget (or after its notifier was destroyed) the
    // level is 0.
    qint64 value() const;

signals:
    void valueChanged(qint64 value);

private slots:
    // Emits valueChanged with the entry of the level; a level outside the table only warns
    // "Invalid param" with the level.
    void slotRecalculateVale(int iValue);

private:
    QVector<qint64> m_values;
    ZoomLevelSource* m_scale = nullptr;
    // The notifier the slot is connected to, so that a widget destroyed before it is detached
    // is not disconnected again.
    QPointer<QObject> m_notifier;
};

} // namespace Vtl15
