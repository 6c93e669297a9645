// The XML answers of a device in set-up mode: its list of networks and its configuration. The first byte chooses
// which. Each is logged as the service logs it, with the device's password planted.

#include "Pevra.Services/Setup/AccessPoints.h"
#include "Pevra.Services/Setup/DeviceDocuments.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Secrets.h"
#include "Support/Fuzzing.h"

namespace {

const QString PlantedPassword = "fuzz-wifi-password-4711";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Pevra;
    static const bool prepared = [] {
        RememberSecret(PlantedPassword);
        Fuzzing::WatchLog({PlantedPassword});
        return true;
    }();
    (void)prepared;
    if (size == 0)
        return 0;

    static const Logger log("DeviceXml");
    const auto xml = Fuzzing::Text(data + 1, size - 1);
    log.Info("Trying to deserialize XML to {0}: {1}", "NetworkConfiguration", xml);
    try {
        if (data[0] % 2 == 0) {
            if (const auto list = DeviceDocuments::Read<WirelessNetworks>(DeviceDocuments::RemoveInvalidXmlChars(xml)))
                DistinctByStrength(list->Networks);
        } else if (auto configuration =
                       DeviceDocuments::Read<NetworkConfiguration>(DeviceDocuments::RemoveInvalidXmlChars(xml)))
            DeviceDocuments::Write({.Client = configuration->Client});
    } catch (const std::exception&) {
        // The service gives no networks, or no configuration.
    }
    return 0;
}
