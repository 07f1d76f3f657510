#pragma once

#include "Vtl15IcgTerminableOperationContext.h"

#include "Vtl15Imd.h"
#include "Vtl15Status.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15Ict;

// Base of the upload handlers (firmware and file uploads through one transport). One upload at a
// time: a second caller gets Status_Busy at once; another thread may terminate the running one.
class Vtl15Icp : public QObject, public Vtl15IcgTerminableOperationContext
{
    Q_OBJECT

public:
    // transport: the link the uploads go through; not owned.
    explicit Vtl15Icp(Vtl15Ict* transport, QObject* parent = nullptr);
    ~Vtl15Icp() override = default;

    // Runs the upload of source to the described analyzer; Status_Busy while another runs.
    Status upload(const Vtl15Imd& descriptor, const QString& source);

    Vtl15Ict* transport() const { return m_transport; }

signals:
    void signalUploadProgress(float fProgress);

protected:
    // The upload itself; polls isTerminated and ends with Status_Terminated when asked.
    virtual Status uploadData(const Vtl15Imd& descriptor, const QString& source) = 0;

private:
    Vtl15Ict* const m_transport;
};

} // namespace Vtl15
