/*
 * Keeps one colour per quantity key and supplies the translated name of each key. The constructor
 * fills the map with the full set of keys, and setColor() only replaces existing entries, so the
 * key set stays the same for the life of the object and through copies. The names are shared by
 * all objects and sit in a constant table whose position is the key. Setters and copies run
 * silently, so code that shows the colours has to read them again by itself.
 */
#include "Vtl15CpaPlotMeasurement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <algorithm>
#include <array>

namespace Vtl15 {

namespace {

// This text must equal the context literal in the QT_TRANSLATE_NOOP entries below. The macro only
// marks a text for extraction under that literal; the lookup at run time uses this constant. If
// the two differ, translate() finds no entry and returns the English source text.
const char* const kContext = "Vtl15::Vtl15CpaPlotMeasurement";

// Names of the keys 0 to 48.
const std::array<const char*, Vtl15CpaPlotMeasurement::kKeyCount> kNames = {{
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Frequency"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Voltage"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Voltage DC"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Current"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Current DC"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Voltage crest factor"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Current crest factor"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Voltage unbalance"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Current unbalance"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Plt"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Pst"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "THD U"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "THD I"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Voltage harmonics"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Current harmonics"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "tan(\u03c6)"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Power factor"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "cos(\u03c6)"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Active power"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Reactive power"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Apparent power"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Distortion power"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Active energy consumed"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Active energy supplied"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Reactive energy consumed"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Reactive energy supplied"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Apparent energy"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Harmonics phase angles"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Harmonics active power"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Harmonics reactive power"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "K-factor"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "TID U"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "TID I"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Voltage interharmonics"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Current interharmonics"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "UR1"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "UR2"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Temperature"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Waveforms"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "tan(\u03c6) L+"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "tan(\u03c6) C-"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "tan(\u03c6) L-"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "tan(\u03c6) C+"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Reactive energy L+"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Reactive energy C-"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Reactive energy L-"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Reactive energy C+"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "TDD"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CpaPlotMeasurement", "Positive active power"),
}};

} // namespace

Vtl15CpaPlotMeasurement::Vtl15CpaPlotMeasurement(QObject* parent)
    : Vtl15Ipg(parent)
{
    // Every key gets an entry here because setColor() refuses keys that are absent; a key left out
    // could never be given a colour later.
    for (int key = 0; key < kKeyCount; ++key)
        m_colors.insert(key, defaultColor());
}

Vtl15CpaPlotMeasurement::Vtl15CpaPlotMeasurement(const Vtl15CpaPlotMeasurement& other)
    : Vtl15Ipg(other)
    , m_colors(other.m_colors)
{
}

Vtl15CpaPlotMeasurement& Vtl15CpaPlotMeasurement::operator=(const Vtl15CpaPlotMeasurement& other)
{
    assign(other);
    return *this;
}

// QHash shares its data between copies, so this is cheap until one side is changed; the changed
// side then gets its own data and the other keeps its colours.
void Vtl15CpaPlotMeasurement::assign(const Vtl15CpaPlotMeasurement& other)
{
    m_colors = other.m_colors;
}

QColor Vtl15CpaPlotMeasurement::defaultColor()
{
    return QColor(0, 0, 139);
}

QString Vtl15CpaPlotMeasurement::name(int key)
{
    if (key < 0 || key >= kKeyCount)
        return QString();
    // The key is the table index, so key 3 gives "Current" and key 48 the last entry. Inserting a
    // name in the middle would shift the names of all later keys. The lookup runs on each call, so
    // a newly installed translator takes effect without rebuilding anything here.
    return QCoreApplication::translate(kContext, kNames[static_cast<size_t>(key)]);
}

QList<int> Vtl15CpaPlotMeasurement::keys() const
{
    QList<int> keys = m_colors.keys();
    // QHash returns its keys in no defined order; sorting gives callers a stable ascending list, 0
    // first.
    std::sort(keys.begin(), keys.end());
    return keys;
}

void Vtl15CpaPlotMeasurement::setColor(int key, const QColor& color)
{
    // find() is used instead of operator[], which would insert an entry for an unknown key and so
    // break the fixed key set. The const applies to the iterator only; the colour it points to can
    // still be written.
    const auto found = m_colors.find(key);
    if (found == m_colors.end()) {
        qWarning() << "Unhandled value" << key;
        return;
    }
    found.value() = color;
}

} // namespace Vtl15
