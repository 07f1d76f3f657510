/*
 * Passes the model and the parent straight to Qt's selection model and adds no behaviour.
 */
#include "Vtl15CmgDataRetrievalItemSelectionModel.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QObject>

namespace Vtl15 {

Vtl15CmgDataRetrievalItemSelectionModel::Vtl15CmgDataRetrievalItemSelectionModel(
    QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent)
{
}

} // namespace Vtl15
