#pragma once

#include "Listener.h"

namespace Pevra::Sandbox {

/// Reads requests from a socket and writes their answers until either side closes it; over TLS when given a context.
void ServeConnection(int socket, ssl_ctx_st* tls, const Listener::Receiver& receiver);

} // namespace Pevra::Sandbox
