/*
 * Ties each name in one array to a C++ type by its position, so that Qt can find the type by name
 * at run time. The registration takes the names by index and the listing walks the same array, so
 * both follow one order. Nothing but the index links a name to its type: a change to the array has
 * to be matched in the registration calls.
 */
#include "MetaTypes.h"

#include "Vtl15CmgTask.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstEventId.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Imd.h"
#include "Vtl15Imo.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QSemaphore>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Vtl15 {

namespace {

// Append new names at the end, with a matching call below. A name inserted in the middle shifts
// the later ones, so that for example index 9 would no longer give the semaphore pointer its own
// name, and the compiler would not notice.
const char* const kNames[] = {
    "Vtl15::Status",
    "Vtl15::Vtl15CmgTask",
    "Vtl15::Vtl15Imd",
    "Vtl15::Vtl15Imo::Operation",
    "Vtl15::Vtl15CmgValueType",
    "Vtl15::Vtl15CmgValueMacroType",
    "Vtl15::Vtl15CmtDateTime",
    "Vtl15::Vtl15CmtDateTimeRange",
    "Vtl15::Vtl15CmstSingleEvent",
    "QSharedPointer<QSemaphore>",
    "QVector<Vtl15::Vtl15CmstSingleEvent>",
    "QList<Vtl15CmstEventId>",
    "Vtl15::AnalyzerType",
};

} // namespace

void registerMetaTypes()
{
    qRegisterMetaType<Vtl15::Status>(kNames[0]);
    qRegisterMetaType<Vtl15::Vtl15CmgTask>(kNames[1]);
    qRegisterMetaType<Vtl15::Vtl15Imd>(kNames[2]);
    qRegisterMetaType<Vtl15::Vtl15Imo::Operation>(kNames[3]);
    qRegisterMetaType<Vtl15::Vtl15CmgValueType>(kNames[4]);
    qRegisterMetaType<Vtl15::Vtl15CmgValueMacroType>(kNames[5]);
    qRegisterMetaType<Vtl15::Vtl15CmtDateTime>(kNames[6]);
    qRegisterMetaType<Vtl15::Vtl15CmtDateTimeRange>(kNames[7]);
    qRegisterMetaType<Vtl15::Vtl15CmstSingleEvent>(kNames[8]);
    // Template types are registered under their full spelling, because Qt looks up a queued
    // argument by the text of its type name.
    qRegisterMetaType<QSharedPointer<QSemaphore>>(kNames[9]);
    qRegisterMetaType<QVector<Vtl15::Vtl15CmstSingleEvent>>(kNames[10]);
    qRegisterMetaType<QList<Vtl15::Vtl15CmstEventId>>(kNames[11]);
    qRegisterMetaType<Vtl15::AnalyzerType>(kNames[12]);
}

QStringList registeredMetaTypeNames()
{
    QStringList names;
    for (const char* name : kNames)
        names << QString::fromLatin1(name);
    return names;
}

} // namespace Vtl15
