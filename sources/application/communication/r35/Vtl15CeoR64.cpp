#include "Vtl15CeoR64.h"

#include "Vtl15CegMacAddressFormatter.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "Vtl15CmotWiFiConfigWrite.h"
#include "Vtl15CtsR64WiFiConfigurationRead.h"
#include "Vtl15CtsR64WiFiConfigurationWrite.h"
#include "Vtl15IetR35Processor.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CeoR64::~Vtl15CeoR64() = default;

Status Vtl15CeoR64::readWiFiConfiguration(Vtl15IetR35Processor& processor, Vtl15Imo& operation)
{
    auto* read = dynamic_cast<Vtl15CmotWiFiConfigRead*>(&operation);
    if (!read) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR64WiFiConfigurationRead telegram;
    const Status status = processor.process(&telegram);
    if (status != Status_Ok) {
        qWarning().noquote() << "unable to read wifi config. status:" << statusToString(status);
        return status;
    }
    const Vtl15CmsR64WiFiConfiguration& record = telegram.record();
    read->setSsid(record.ssid());
    read->setKey(record.key());
    // The analyzer's key-refresh flag asks for a new key once; it is not a setting to show.
    read->setKeyRefresh(false);
    read->setDhcp(record.dhcpMode());
    read->setAccessPointMode(record.accessPointMode());
    read->setModuleIp(record.moduleIp());
    read->setNetMask(record.netMask());
    read->setGateway(record.gateway());
    read->setPort(record.moduleSocket());
    read->setModuleMac(Vtl15CegMacAddressFormatter::toText(record.moduleMac()));
    return Status_Ok;
}

Status Vtl15CeoR64::writeWiFiConfiguration(Vtl15IetR35Processor& processor, Vtl15Imo& operation)
{
    const auto* write = dynamic_cast<const Vtl15CmotWiFiConfigWrite*>(&operation);
    if (!write) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR64WiFiConfiguration record;
    record.setSsid(write->ssid());
    record.setKey(write->key());
    record.setKeyRefresh(write->keyRefresh());
    record.setDhcpMode(write->dhcp());
    record.setAccessPointMode(write->accessPointMode());
    record.setModuleIp(write->moduleIp());
    record.setNetMask(write->netMask());
    record.setGateway(write->gateway());
    record.setModuleSocket(quint16(write->port()));
    record.setModuleMac(QByteArray());
    Vtl15CtsR64WiFiConfigurationWrite telegram;
    telegram.setRecord(record);
    const Status status = processor.process(&telegram);
    if (status != Status_Ok)
        qWarning().noquote() << "unable to write wifi config. status:" << statusToString(status);
    return status;
}

} // namespace Vtl15
