/*
 * Keeps the display settings of a harmonics view and signals their changes. Visibility and colour
 * are kept per measure type: parameterSlots() maps the type to an array position and slotOf() does
 * the lookup for getters and setters alike. Scale modes go by a small checked index instead. Most
 * setters stay silent when the value is unchanged, but the background and grid setters signal on
 * every call.
 */
#include "Vtl15CplHarmonicsUser.h"

#include "Vtl15MeasureType.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Guards the scale array for both scale() and setScale(); a refused index is logged and leaves the
// settings as they were.
bool isScaleIndex(int index)
{
    if (index >= 0 && index < Vtl15CplHarmonicsUser::kScaleCount)
        return true;
    qWarning() << "eIndex" << index << "out of index";
    return false;
}

} // namespace

const Vtl15CmgMap<Vtl15CplHarmonicsUser::Unit, QString>& Vtl15CplHarmonicsUser::unitNames()
{
    // Built on first use and then shared, so it does not depend on the start-up order of other
    // static objects.
    static const Vtl15CmgMap<Unit, QString> kNames = Vtl15CmgMap<Unit, QString>()
        << qMakePair(Unit_Native, QStringLiteral("Native"))
        << qMakePair(Unit_Percentage, QStringLiteral("Percentage"));
    return kNames;
}

const Vtl15CmgMap<int, int>& Vtl15CplHarmonicsUser::parameterSlots()
{
    // The second number is the position in m_visible and m_colors, so a new measure type needs a
    // free slot that both arrays cover. Changing a slot here changes which stored visibility and
    // colour belong to a type.
    static const Vtl15CmgMap<int, int> kSlots = Vtl15CmgMap<int, int>()
        << qMakePair(int(MTVoltageHarmonics), 0) << qMakePair(int(MTCurrentHarmonics), 1)
        << qMakePair(int(MTPowerDPF), 2) << qMakePair(int(MTAngleBetweenHarmonics), 3)
        << qMakePair(int(MTCurrentKFactor), 4) << qMakePair(int(MTPHarmonics), 5)
        << qMakePair(int(MTQHarmonics), 6) << qMakePair(224, 7) << qMakePair(225, 8);
    return kSlots;
}

Vtl15CplHarmonicsUser::Vtl15CplHarmonicsUser(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CplHarmonicsUser::Vtl15CplHarmonicsUser(const Vtl15CplHarmonicsUser& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CplHarmonicsUser& Vtl15CplHarmonicsUser::operator=(const Vtl15CplHarmonicsUser& other)
{
    // Direct member copies raise no signal, unlike the setters. The copy constructor relies on
    // this list as well, so a new setting has to be added here to be copied.
    m_visible = other.m_visible;
    m_colors = other.m_colors;
    m_scales = other.m_scales;
    m_scaleFlag = other.m_scaleFlag;
    m_activity = other.m_activity;
    m_tableMode = other.m_tableMode;
    m_chartMode = other.m_chartMode;
    m_unit = other.m_unit;
    m_mode3d = other.m_mode3d;
    m_freeView = other.m_freeView;
    m_background = other.m_background;
    m_grid = other.m_grid;
    return *this;
}

// Looks up the array position of a measure type. An unknown type is logged and gives slot 0, a
// valid position, so a caller that means to write must also ask for the known flag. For example,
// 224 gives slot 7 with known set to true.
int Vtl15CplHarmonicsUser::slotOf(int measureType, bool* known)
{
    const auto found = parameterSlots().constFind(measureType);
    // Both calls return the same static map, which is what makes the two iterators comparable.
    const bool isKnown = found != parameterSlots().constEnd();
    if (known)
        *known = isKnown;
    if (!isKnown) {
        qWarning() << "invalid measure type" << measureType;
        return 0;
    }
    return found.value();
}

bool Vtl15CplHarmonicsUser::isWireVisible(int measureType) const
{
    // An unknown type reads slot 0, so it reports the visibility of the voltage harmonics.
    return m_visible[static_cast<size_t>(slotOf(measureType))];
}

void Vtl15CplHarmonicsUser::setWireVisible(bool visible, int measureType)
{
    bool known = false;
    const size_t slot = static_cast<size_t>(slotOf(measureType, &known));
    // The known flag is tested before the slot is used; otherwise an unknown type would overwrite
    // the setting of the voltage harmonics in slot 0.
    if (!known || m_visible[slot] == visible)
        return;
    m_visible[slot] = visible;
    emit signalConfigChanged();
}

QColor Vtl15CplHarmonicsUser::wireColor(int measureType) const
{
    // Here too an unknown type falls back to slot 0 and gives the colour of the voltage harmonics.
    return m_colors[static_cast<size_t>(slotOf(measureType))];
}

void Vtl15CplHarmonicsUser::setWireColor(const QColor& color, int measureType)
{
    bool known = false;
    const size_t slot = static_cast<size_t>(slotOf(measureType, &known));
    // As with visibility, an unknown type must stop here, or it would recolour slot 0.
    if (!known || m_colors[slot] == color)
        return;
    m_colors[slot] = color;
    emit signalConfigChanged();
}

int Vtl15CplHarmonicsUser::scale(int index) const
{
    // An index out of range gives 0, which a caller cannot tell from a stored mode 0 except by the
    // logged warning.
    return isScaleIndex(index) ? m_scales[static_cast<size_t>(index)] : 0;
}

void Vtl15CplHarmonicsUser::setScale(int mode, int index)
{
    if (!isScaleIndex(index) || m_scales[static_cast<size_t>(index)] == mode)
        return;
    m_scales[static_cast<size_t>(index)] = mode;
    emit signalConfigChanged();
}

void Vtl15CplHarmonicsUser::setActivity(bool activity)
{
    // The early return in this and the following setters keeps a listener that writes the same
    // value back from setting off an endless chain of signals.
    if (activity == m_activity)
        return;
    m_activity = activity;
    emit signalConfigChanged();
}

void Vtl15CplHarmonicsUser::setTableMode(int mode)
{
    if (mode == m_tableMode)
        return;
    m_tableMode = mode;
    emit signalConfigChanged();
}

void Vtl15CplHarmonicsUser::setChartMode(int mode)
{
    if (mode == m_chartMode)
        return;
    m_chartMode = mode;
    emit signalConfigChanged();
}

void Vtl15CplHarmonicsUser::setUnit(int unit)
{
    // The number is stored as given, without a lookup in unitNames().
    if (unit == m_unit)
        return;
    m_unit = unit;
    emit signalConfigChanged();
}

void Vtl15CplHarmonicsUser::setMode3d(bool mode3d)
{
    if (mode3d == m_mode3d)
        return;
    m_mode3d = mode3d;
    emit signalConfigChanged();
}

void Vtl15CplHarmonicsUser::setFreeView(bool freeView)
{
    if (freeView == m_freeView)
        return;
    m_freeView = freeView;
    emit signalConfigChanged();
}

void Vtl15CplHarmonicsUser::setBackground(const QColor& color)
{
    // Signals even for an equal colour: the options page repaints its preview on it.
    m_background = color;
    emit signalConfigChanged();
}

void Vtl15CplHarmonicsUser::setGrid(const QColor& color)
{
    // Signals for an equal colour too, like the background, so a listener must not answer by
    // setting the grid again.
    m_grid = color;
    emit signalConfigChanged();
}

QFont Vtl15CplHarmonicsUser::headerFont()
{
    // Starts from the application's default font and changes only the weight, so the header
    // follows the family and size set there.
    QFont font;
    font.setWeight(QFont::Bold);
    return font;
}

void Vtl15CplHarmonicsUser::setScaleFlag(bool flag)
{
    // This flag is separate from the scale modes: setting it leaves m_scales untouched.
    if (m_scaleFlag == flag)
        return;
    m_scaleFlag = flag;
    emit signalConfigChanged();
}

} // namespace Vtl15
