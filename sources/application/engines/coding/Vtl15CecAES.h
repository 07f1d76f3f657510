#pragma once

#include "Vtl15CecCryptoController.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// Decoder of AES-128 coded analyzer data (identification records) with one key. Used by one
// thread at a time.
class Vtl15CecAES
{
public:
    // Builds the decoder and sets the key (see setKey).
    explicit Vtl15CecAES(const QByteArray& key);
    virtual ~Vtl15CecAES() = default;

    // A key of 16 bytes is expanded; any other size logs "Invalid key size!" and leaves the
    // decoder without key, so that every later decode fails.
    void setKey(const QByteArray& key);
    bool hasKey() const { return m_controller.hasKey(); }

    // Decodes data block by block (16 bytes each). On success data is replaced by the result and
    // Status_Ok is returned; on failure (no key, size not a multiple of 16) "Decode error" with
    // the controller's code is logged, data is left as it was and Status_ArgumentInvalid returned.
    Status decode(QByteArray& data) const;

private:
    Vtl15CecCryptoController m_controller;
};

} // namespace Vtl15
