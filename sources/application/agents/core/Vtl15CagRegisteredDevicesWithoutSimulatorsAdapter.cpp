/*
 * Shows a filtered view of the registered analyzers by translating each visible index into an
 * index of the full list at call time. It holds no copy: calls are forwarded to the source, and
 * its change signal is passed on. Because nothing is cached, an index is good only until the list
 * changes.
 */
#include "Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter.h"

#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CmgR82ModuleId.h"
#include "Vtl15CpgApplicationState.h"

namespace Vtl15 {

namespace {

Vtl15CagRegisteredDevices& source()
{
    return *Vtl15CagRegisteredDevices::instance();
}

} // namespace

Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::
    Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter()
{
    connect(&source(), &Vtl15CagRegisteredDevices::signalChanged, this,
            &Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::slotSourceChanged);
}

bool Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::isHiddenModule(const QString& module)
{
    return module == Vtl15CmgR82ModuleId::name()
        && !Vtl15CagPresenterAppState::instance()->applicationState()->oqtR82Enabled();
}

bool Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::isHidden(const Vtl15CmgAnalyzerUnit& unit)
{
    // The module test comes first: without the switch the R82 module is not installed at all.
    return isHiddenModule(unit.medium().module())
        || Vtl15CagRegisteredDevices::isSimulatorUnit(unit);
}

int Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::sourceIndex(int index) const
{
    if (index < 0)
        return index;
    // visible is the rank of the last visible unit passed. With the list A, simulator, B, index 1
    // skips position 1 and gives 2. Past the visible units the result starts at the list's end:
    // index 2 gives 3 + (2 - 1 - 1) = 3, where insertEmpty appends, and index 3 gives 4, which the
    // source ignores.
    int visible = -1;
    const int total = source().count();
    for (int i = 0; i < total; ++i) {
        if (!isHidden(source().device(i)) && ++visible == index)
            return i;
    }
    return total + (index - visible - 1);
}

int Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::count() const
{
    int visible = 0;
    // Counted anew at each call; insertEmpty sends no signal that could refresh a stored count.
    for (int i = 0; i < source().count(); ++i)
        visible += isHidden(source().device(i)) ? 0 : 1;
    return visible;
}

Vtl15CmgAnalyzerUnit Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::device(int index) const
{
    return source().device(sourceIndex(index));
}

void Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::setDevice(int index,
                                                                  const Vtl15CmgAnalyzerUnit& unit)
{
    source().setDevice(sourceIndex(index), unit);
}

void Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::removeAt(int index)
{
    source().removeAt(sourceIndex(index));
}

void Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::insertEmpty(int index)
{
    source().insertEmpty(sourceIndex(index));
}

Status Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::add(const Vtl15CmgAnalyzerUnit& unit)
{
    // Works on the full list, so an analyzer hidden here can still give Status_AlreadyExists.
    return source().add(unit);
}

Status Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::add(const Vtl15Imd& descriptor)
{
    return source().add(descriptor);
}

bool Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::isCalibrationExpired(int index) const
{
    return source().isCalibrationExpired(sourceIndex(index));
}

Status Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::save()
{
    // Saves the hidden analyzers too.
    return source().save();
}

QString Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::searchedSerial() const
{
    return source().searchedSerial();
}

void Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::setSearchedSerial(const QString& serial)
{
    source().setSearchedSerial(serial);
}

void Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::slotSourceChanged()
{
    // Also sent when only a hidden analyzer changed.
    emit signalChanged();
}

} // namespace Vtl15
