#pragma once

#include "Pevra.Models/NetworkConfiguration.h"
#include "Pevra.Models/WirelessNetwork.h"

/// The XML documents that a device in set-up mode speaks.
namespace Pevra::DeviceDocuments {

/// Room for tens of thousands of access points, where a device sees a few dozen.
constexpr qsizetype LargestDocument = 2 * 1024 * 1024;

/// Reads a WirelessNetworks or a NetworkConfiguration; none when the root is marked nil.
/// Fails for a malformed text, another root, a bad number and any document type declaration, and for a text larger
/// than LargestDocument or of a shape that takes more than linear time to read.
template <typename Record>
std::optional<Record> Read(const QString& xml);

/// Fails when a text holds a character that XML forbids.
QString Write(DeviceConfiguration configuration);

/// The text without the characters that XML 1.0 forbids.
QString RemoveInvalidXmlChars(const QString& text);

} // namespace Pevra::DeviceDocuments
