#include "Vtl15Icf.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using FileOperation = Status (Vtl15Icf::*)(Vtl15Imo&);
using Dispatch = Vtl15CmgMap<qint32, FileOperation>;

QPair<qint32, FileOperation> row(Vtl15Imo::Operation kind, FileOperation operation)
{
    return qMakePair(qint32(kind), operation);
}

// The file operation of each kind, in the order of the handler's virtual operations.
const Dispatch& dispatch()
{
    static const Dispatch kDispatch = Dispatch()
        << row(Vtl15Imo::Operation_DirectoryChange, &Vtl15Icf::directoryChange)
        << row(Vtl15Imo::Operation_DirectoryList, &Vtl15Icf::directoryList)
        << row(Vtl15Imo::Operation_FileRead, &Vtl15Icf::fileRead)
        << row(Vtl15Imo::Operation_FileRemove, &Vtl15Icf::fileRemove)
        << row(Vtl15Imo::Operation_DiskSize, &Vtl15Icf::diskSize)
        << row(Vtl15Imo::Operation_DiskFormat, &Vtl15Icf::diskFormat)
        << row(Vtl15Imo::Operation_LogUpdate, &Vtl15Icf::logUpdate);
    return kDispatch;
}

} // namespace

Vtl15Icf::Vtl15Icf(QObject* parent)
    : Vtl15IcgBase(parent)
{
}

Status Vtl15Icf::process(Vtl15Imo& operation)
{
    if (!supportedOperations().contains(operation.type())) {
        qWarning() << "Operation invalid";
        operation.setStatus(Status_OperationInvalid);
        return Status_OperationInvalid;
    }
    const auto found = dispatch().constFind(operation.type());
    if (found == dispatch().constEnd()) {
        qWarning() << "Unkonwn operation" << int(operation.type());
        return Status_ArgumentInvalid;
    }
    return (this->*found.value())(operation);
}

} // namespace Vtl15
