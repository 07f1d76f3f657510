#pragma once

#include <QtCore/QItemSelectionModel>

class QAbstractItemModel;
class QObject;

namespace Vtl15 {

// The selection model of the data-retrieval table view: Qt's item selection over the table of
// downloadable recordings, a type of its own so that the view can be given one. GUI thread.
class Vtl15CmgDataRetrievalItemSelectionModel : public QItemSelectionModel
{
    Q_OBJECT

public:
    explicit Vtl15CmgDataRetrievalItemSelectionModel(QAbstractItemModel* model = nullptr,
                                                     QObject* parent = nullptr);
    ~Vtl15CmgDataRetrievalItemSelectionModel() override = default;
};

} // namespace Vtl15
