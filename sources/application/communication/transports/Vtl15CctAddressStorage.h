#pragma once

#include "Vtl15CmsSocketAddress.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QObject>

#include <map>
#include <memory>

namespace Vtl15 {

// What each analyzer address answered when it was last asked who it is (the analyzer-information
// answer), so that a scan asks every address once. Reached through instance(). The device stores'
// scan threads fill it while the transfer commander clears it at the start of every scan, so every
// access takes the storage's lock and nothing it holds is handed out: find gives a copy.
class Vtl15CctAddressStorage : public QObject, public Vtl15IagSingleton<Vtl15CctAddressStorage>
{
    Q_OBJECT

public:
    Vtl15CctAddressStorage() = default;
    ~Vtl15CctAddressStorage() override;

    bool contains(const Vtl15CmsSocketAddress& address) const;
    // A copy of the telegram stored for the address; null when there is none.
    std::unique_ptr<Vtl15ItgR35> find(const Vtl15CmsSocketAddress& address) const;
    // Stores the telegram when the address has none yet; otherwise the first one stays and this
    // one is dropped. A null telegram changes nothing.
    void insert(const Vtl15CmsSocketAddress& address, std::unique_ptr<Vtl15ItgR35> telegram);
    void clear();
    int count() const;

private:
    mutable QMutex m_mutex;
    std::map<Vtl15CmsSocketAddress, std::unique_ptr<Vtl15ItgR35>> m_telegrams;
};

} // namespace Vtl15
