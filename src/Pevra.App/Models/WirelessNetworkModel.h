#pragma once

#include "Pevra.Models/WirelessNetwork.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// The list item of a network that a device in set-up mode sees.
class WirelessNetworkModel : public ObservableObject
{
    Q_OBJECT

public:
    static constexpr auto ImagePathBad = "/Assets/Setup/Wifi/wifi_bad_signal@2x.png";
    static constexpr auto ImagePathRegular = "/Assets/Setup/Wifi/wifi_regular_signal@2x.png";
    static constexpr auto ImagePathGood = "/Assets/Setup/Wifi/wifi_good_signal@2x.png";

    PEVRA_PROPERTY(QString, Name)
    /// The strength of the signal, as a picture and in words.
    PEVRA_PROPERTY(QString, ImagePath)
    PEVRA_PROPERTY(QString, Strength)
    /// The network needs no password.
    PEVRA_PROPERTY(bool, IsOpen)

    WirelessNetwork Model;

    static std::shared_ptr<WirelessNetworkModel> FromWirelessNetwork(const WirelessNetwork& network);
};

} // namespace Pevra
