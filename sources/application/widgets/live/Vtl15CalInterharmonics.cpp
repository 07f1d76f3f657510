/*
 * Forwards the interharmonics view's reads and changes to the live model, for whichever wire the
 * model holds as current at the time of the call. The user's unit and chart mode select the
 * vectors and distortion values that the data returns. Voltage and current share one index check
 * for colours, visibility and scales, and the scale calls accept one further id for a flag. A
 * rejected change leaves the settings as they were.
 */
#include "Vtl15CalInterharmonics.h"

#include "Vtl15Cpl.h"

namespace Vtl15 {

namespace {

// Takes the id right after the two indexes, which is why the scale calls accept 2 while colours
// and visibility refuse it.
constexpr int kFlagScaleId = 2;

bool isIndex(int index)
{
    return index == Vtl15CplInterharmonicsUser::Index_Voltage
        || index == Vtl15CplInterharmonicsUser::Index_Current;
}

} // namespace

Vtl15CplInterharmonicsUser& Vtl15CalInterharmonics::user()
{
    Vtl15CplInterharmonics& model = liveModel().interharmonics();
    // Settings are held per wire, so the wire must be set before a setter is called, or the change
    // lands on the wire selected earlier.
    return model.user(model.currentWire());
}

const Vtl15CplInterharmonicsData& Vtl15CalInterharmonics::data()
{
    const Vtl15CplInterharmonics& model = liveModel().interharmonics();
    return model.data(model.currentWire());
}

void Vtl15CalInterharmonics::setCurrentWire(Wire wire)
{
    liveModel().interharmonics().setCurrentWire(wire);
}

Wire Vtl15CalInterharmonics::currentWire()
{
    return liveModel().interharmonics().currentWire();
}

bool Vtl15CalInterharmonics::isActive()
{
    return user().activity();
}

void Vtl15CalInterharmonics::setActive(bool active)
{
    user().setActivity(active);
    // Sent after the model is updated, and with the model's wire rather than one the caller names,
    // so the selector's mark matches the wire that was changed.
    emit signalWireSelectorSet(active, int(currentWire()));
}

bool Vtl15CalInterharmonics::isMode3d()
{
    return user().mode3d();
}

bool Vtl15CalInterharmonics::isFreeView()
{
    return user().freeView();
}

int Vtl15CalInterharmonics::chartMode()
{
    // The chart mode is stored as the TID reference, so one choice sets the base of both the
    // plotted values and the distortion figures.
    return user().tidReference();
}

void Vtl15CalInterharmonics::setChartMode(int mode)
{
    if (mode == 0 || mode == 1)
        user().setTidReference(mode);
    else
        refuse("invalid argument", mode);
}

int Vtl15CalInterharmonics::unit()
{
    return user().unit();
}

void Vtl15CalInterharmonics::setUnit(int unit)
{
    if (unit == Vtl15CplInterharmonicsUser::Unit_Native
        || unit == Vtl15CplInterharmonicsUser::Unit_Percentage)
        user().setUnit(unit);
    else
        refuse("invalid argument: ", unit);
}

bool Vtl15CalInterharmonics::isPercentUnit()
{
    // Read once, so the value tested and the value logged are the same. A unit that is neither of
    // the two is read as not percent.
    const int shown = unit();
    if (shown == Vtl15CplInterharmonicsUser::Unit_Percentage)
        return true;
    if (shown == Vtl15CplInterharmonicsUser::Unit_Native)
        return false;
    return refuse("invalid unit", shown);
}

bool Vtl15CalInterharmonics::isVisible(int index)
{
    // A refused index gives false and so reads as hidden.
    return isIndex(index) ? user().isVisible(index) : refuse("invalid argument", index);
}

void Vtl15CalInterharmonics::setVisible(bool visible, int index)
{
    if (isIndex(index))
        user().setVisible(visible, index);
    else
        refuse("invalid argument", index);
}

QColor Vtl15CalInterharmonics::color(int index)
{
    if (!isIndex(index)) {
        refuse("invalid argument: ", index);
        return QColor();
    }
    return user().color(index);
}

void Vtl15CalInterharmonics::setColor(const QColor& color, int index)
{
    if (isIndex(index))
        user().setColor(color, index);
    else
        refuse("invalid argument: ", index);
}

int Vtl15CalInterharmonics::scale(int id)
{
    if (isIndex(id))
        return user().scale(id);
    if (id == kFlagScaleId)
        return user().scaleFlag() ? 1 : 0;
    // The 0 returned for a refused id can also be a valid scale or a cleared flag; only the log
    // tells them apart.
    refuse("invalid argument: ", id);
    return 0;
}

void Vtl15CalInterharmonics::slotSetScale(int eScale, int iId)
{
    if (isIndex(iId))
        user().setScale(eScale, iId);
    else if (iId == kFlagScaleId)
        user().setScaleFlag(eScale == 1);
    else
        refuse("invalid argument", iId);
}

QVector<float> Vtl15CalInterharmonics::voltageValues()
{
    return data().voltageInterharmonics(unit(), chartMode());
}

QVector<float> Vtl15CalInterharmonics::currentValues()
{
    return data().currentInterharmonics(unit(), chartMode());
}

float Vtl15CalInterharmonics::voltageTid()
{
    // The distortion takes the chart mode but no unit, so switching between absolute values and
    // percent leaves it unchanged.
    return data().tidU(chartMode());
}

float Vtl15CalInterharmonics::currentTid()
{
    return data().tidI(chartMode());
}

QColor Vtl15CalInterharmonics::backgroundColor()
{
    return user().backgroundColor();
}

QColor Vtl15CalInterharmonics::gridColor()
{
    return user().gridColor();
}

} // namespace Vtl15
