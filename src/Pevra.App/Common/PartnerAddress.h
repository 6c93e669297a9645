#pragma once

#include <QString>

/// A partner's app and store addresses come from the cloud, and the desktop's opener would follow any of them: a file,
/// a script, a page in the clear or on this machine, another program. Only a secure web page on a public host and the
/// partner's own app are opened.
namespace Pevra::PartnerAddress {

/// Whether `address` may go to the opener for a partner whose app has the address `appAddress`.
bool MayOpen(const QString& address, const QString& appAddress);

/// Opens the address if it may be opened, and logs why not otherwise. False when it was not opened.
bool Open(const QString& address, const QString& appAddress);

} // namespace Pevra::PartnerAddress
