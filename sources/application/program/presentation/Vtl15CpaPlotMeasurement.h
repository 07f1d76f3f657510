#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>

namespace Vtl15 {

// The colour of each quantity of the analysis measurement lists, by quantity key 0 to 48 (the
// line keys of the measurements projection). Changes are silent.
class Vtl15CpaPlotMeasurement : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kKeyCount = 49;

    // Every key 0 to 48 with the default colour, opaque dark blue.
    explicit Vtl15CpaPlotMeasurement(QObject* parent = nullptr);
    Vtl15CpaPlotMeasurement(const Vtl15CpaPlotMeasurement& other);
    ~Vtl15CpaPlotMeasurement() override = default;

    // Copies the whole colour map without a signal.
    Vtl15CpaPlotMeasurement& operator=(const Vtl15CpaPlotMeasurement& other);
    virtual void assign(const Vtl15CpaPlotMeasurement& other);

    static QColor defaultColor();

    // The translated display name of a key ("Frequency", "Voltage", "Voltage DC", ...); an empty
    // text for a key outside 0 to 48.
    static QString name(int key);

    int count() const { return m_colors.size(); }
    bool contains(int key) const { return m_colors.contains(key); }
    QList<int> keys() const;
    // The colour of a key; an invalid colour when the key is not in the map.
    QColor color(int key) const { return m_colors.value(key); }
    // Stores the colour of a key of the map; another key is logged ("Unhandled value") and not
    // added.
    void setColor(int key, const QColor& color);

private:
    QHash<int, QColor> m_colors;
};

} // namespace Vtl15
