/*
 * Maps a norm's file name to the bytes of a card's norm file: the definition is loaded, written as
 * XML and packed together with its name.
 */
#include "SimNormFile.h"

#include "NormData.h"
#include "NormSerializer.h"
#include "NormTracker.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>

namespace Vtl {

QString SimNormFile::defaultNormName()
{
    return QStringLiteral("en50160_lv_pl.xml");
}

QByteArray SimNormFile::payload(const QString& normName)
{
    Norms::NormData data;
    const Vtl15::Status status = Vtl15::NormTracker::loadBuiltInNorm(normName, data);
    // An empty result is the failure signal; SimOptions::read() refuses a --recording-norm value
    // by it.
    if (status != Vtl15::Status_Ok) {
        qWarning().noquote() << "no built-in norm" << normName
                             << "for the card. status:" << Vtl15::statusToString(status);
        return QByteArray();
    }
    return Vtl15::Vtl15CenNormStreamer::encodePayload(normName,
                                                      Norms::NormSerializer(data).write());
}

} // namespace Vtl
