/*
 * Turns a scanned network into a list item, grading its signal into three steps that each set a
 * picture and a word together.
 */
#include "WirelessNetworkModel.h"

#include "Pevra.Platform/Resources.h"

namespace Pevra {

std::shared_ptr<WirelessNetworkModel> WirelessNetworkModel::FromWirelessNetwork(const WirelessNetwork& network)
{
    const auto item = std::make_shared<WirelessNetworkModel>();
    item->Model = network;
    item->Name = network.Ssid.value_or("");
    item->IsOpen = network.Security == "none";
    // A larger number means a weaker signal here: 71 is bad, 70 and 56 are regular, 55 is good.
    if (network.Rssi > 70) {
        item->ImagePath = ImagePathBad;
        item->Strength = Resources::Text("WirelessNetworkModel_Bad");
    } else if (network.Rssi > 55) {
        item->ImagePath = ImagePathRegular;
        item->Strength = Resources::Text("WirelessNetworkModel_Regular");
    } else {
        item->ImagePath = ImagePathGood;
        item->Strength = Resources::Text("WirelessNetworkModel_Good");
    }
    return item;
}

} // namespace Pevra

#include "moc_WirelessNetworkModel.cpp"
