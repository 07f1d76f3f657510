#pragma once

#include "Vtl15CcpR35.h"
#include "Vtl15IctR35SerialUsb.h"

#include <memory>

namespace Vtl15 {

// The body of the per-model USB serial links of the R35 family: the link base of the model's
// line (Link), the model's capabilities and its task spooler built on the link, and the
// firmware upload when the model takes one (WithUpload: the R35 one unless Upload names the
// line's own). The concrete links name the classes
// and the row of the USB identity table. Owned by the model's device store.
template <typename Link, typename Capabilities, typename Spooler, bool WithUpload,
          typename Upload = Vtl15CcpR35>
class R35ModelSerialUsb : public Link
{
public:
    // moduleName: the model's key, given to the descriptors, the session and the validator
    // lookup; family: the row of the USB identity table whose ports are the model's.
    R35ModelSerialUsb(const QString& moduleName, const QString& family, QObject* parent)
        : Link(moduleName, family, parent)
        , m_spooler(this)
        , m_upload(WithUpload ? std::make_unique<Upload>(this) : nullptr)
    {
    }

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    // Null for a model without a firmware upload over this link.
    Vtl15Icp* uploadHandler() const override { return m_upload.get(); }

    Spooler& spooler() { return m_spooler; }

private:
    Capabilities m_capabilities;
    mutable Spooler m_spooler;
    const std::unique_ptr<Vtl15CcpR35> m_upload;
};

} // namespace Vtl15
