/*
 * Loads the default curves from the compiled-in resource during construction and serves them from
 * memory afterwards. The constructor registers the resource, reads it and passes the bytes to
 * readCurves, whose status it keeps for loadStatus.
 */
#include "Vtl15CagCurvesTracker.h"

#include "Vtl15CsxmgrCurveLimits.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>

// The default curves are a resource of this static library; it is registered before first use.
static void registerCurveResources()
{
    // The macro declares a function of its own, so it has to be expanded outside any namespace.
    Q_INIT_RESOURCE(curves);
}

namespace Vtl15 {

Vtl15CagCurvesTracker::Vtl15CagCurvesTracker()
{
    registerCurveResources();
    QFile file(resourcePath());
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadStatus = Status_ReadError;
        qWarning() << "default curves could not be read:" << resourcePath()
                   << "status:" << statusToString(m_loadStatus);
        return;
    }
    m_loadStatus = readCurves(file.readAll(), &m_curveLimits);
}

QString Vtl15CagCurvesTracker::resourcePath()
{
    return QStringLiteral(":/settings/curves.xml");
}

const Vtl15ImgrCurveSet& Vtl15CagCurvesTracker::curveSet(int kind) const
{
    return m_curveLimits.curveSet(kind);
}

Status Vtl15CagCurvesTracker::readCurves(const QByteArray& text, Vtl15CmgrCurveLimits* limits)
{
    // Decoding fills a local object first, so a document that fails part way leaves the caller's
    // limits untouched.
    Vtl15CmgrCurveLimits read;
    const Status status = Vtl15CsxmgrCurveLimits(&read, nullptr).deserialize(text);
    if (status != Status_Ok) {
        qWarning() << "default curves could not be read:" << resourcePath()
                   << "status:" << statusToString(status);
        return status;
    }
    *limits = read;
    return Status_Ok;
}

} // namespace Vtl15
