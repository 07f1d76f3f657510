/*
 * Adapts the block decryption of the crypto controller to byte arrays and status codes, logging a
 * refused key or a failed decode.
 */
#include "Vtl15CecAES.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CecAES::Vtl15CecAES(const QByteArray& key)
{
    setKey(key);
}

void Vtl15CecAES::setKey(const QByteArray& key)
{
    if (!m_controller.setKey(reinterpret_cast<const quint8*>(key.constData()), key.size()))
        qWarning() << "Invalid key size!\n";
}

Status Vtl15CecAES::decode(QByteArray& data) const
{
    // Decoded in a copy, so that a failure leaves the caller's bytes untouched.
    QByteArray result = data;
    // The non-const data() detaches result, so decrypting in place cannot reach the bytes it
    // shares with data until then.
    const Vtl15CecCryptoController::DecryptError error = m_controller.decryptBlocks(
        reinterpret_cast<quint8*>(result.data()), std::size_t(result.size()));
    if (error != Vtl15CecCryptoController::DecryptError_None) {
        qWarning() << "Decode error" << int(error);
        return Status_ArgumentInvalid;
    }
    data = result;
    return Status_Ok;
}

} // namespace Vtl15
