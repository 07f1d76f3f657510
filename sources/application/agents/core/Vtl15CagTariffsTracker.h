#pragma once

#include "Vtl15CpcTariffs.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Holds the built-in energy tariffs (the single-zone, multi-zone and annual tariff with their
// prices and zones, and the currency of each tariff country), read once from the program's
// resources. A program configuration file without tariffs and the factory settings take their
// tariffs from it. Created on first use; the tariffs never change afterwards. GUI thread.
class Vtl15CagTariffsTracker : public QObject, public Vtl15IagSingleton<Vtl15CagTariffsTracker>
{
    Q_OBJECT

public:
    Vtl15CagTariffsTracker();
    ~Vtl15CagTariffsTracker() override = default;

    // Starts decoding the built-in tariffs on a worker, for the tracker made later (on this
    // thread) to take instead of decoding them itself. Once per process; what no tracker takes is
    // dropped when the process ends.
    static void prepare();

    // ":/settings/tariffs.xml".
    static QString resourcePath();

    const Vtl15CpcTariffs& tariffs() const { return m_tariffs; }
    // Status_Ok when the resource was decoded; otherwise the tariffs are the configuration's own
    // defaults and a warning was written.
    Status loadStatus() const { return m_loadStatus; }

    // Decodes a "Tariffs" document into tariffs (unchanged unless Status_Ok); text that cannot be
    // read gives its status and the warning "default tariffs could not be read".
    static Status readTariffs(const QByteArray& text, Vtl15CpcTariffs* tariffs);

private:
    Vtl15CpcTariffs m_tariffs;
    Status m_loadStatus = Status_NotSet;
};

} // namespace Vtl15
