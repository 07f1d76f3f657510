#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15Status.h"

#include <QtCore/QObject>

namespace Vtl15 {

// The registered analyzers as the device-database dialogs see them: without the simulated
// analyzers and, when the program runs without "--oqtR82", without the R82 analyzers. Its
// indices count the visible analyzers only. GUI thread.
class Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter
    : public QObject,
      public Vtl15IagSingleton<Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter>
{
    Q_OBJECT

public:
    Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter();
    ~Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter() override = default;

    int count() const;
    Vtl15CmgAnalyzerUnit device(int index) const;
    void setDevice(int index, const Vtl15CmgAnalyzerUnit& unit);
    void removeAt(int index);
    void insertEmpty(int index);
    Status add(const Vtl15CmgAnalyzerUnit& unit);
    Status add(const Vtl15Imd& descriptor);
    bool isCalibrationExpired(int index) const;
    Status save();
    QString searchedSerial() const;
    void setSearchedSerial(const QString& serial);

    // The index in the full list of the visible analyzer at index.
    int sourceIndex(int index) const;
    // The OQT-R82's units while the program runs without "--oqtR82".
    static bool isHiddenModule(const QString& module);
    // A unit of a hidden module, or of a simulator.
    static bool isHidden(const Vtl15CmgAnalyzerUnit& unit);

public slots:
    void slotSourceChanged();

signals:
    void signalChanged();
};

} // namespace Vtl15
