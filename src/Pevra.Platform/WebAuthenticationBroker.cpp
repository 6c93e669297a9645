/*
 * Turns the outcome of a consent page into one awaited result: Authenticate publishes the
 * addresses and opens the broker, and the commands all end in _close, which resolves the waiting
 * task.
 */
#include "WebAuthenticationBroker.h"

#include "Pevra.Toolkit/Exception.h"

namespace Pevra {

WebAuthenticationBroker& WebAuthenticationBroker::Current()
{
    static WebAuthenticationBroker broker;
    return broker;
}

Task<WebAuthenticationResult> WebAuthenticationBroker::Authenticate(const QUrl& start, const QUrl& end)
{
    if (!start.isValid() || start.isRelative() || !end.isValid() || end.isRelative())
        throw Exception("The address of the consent page is not valid");
    // Ends an earlier request as cancelled before its addresses are overwritten.
    _cancel();
    StartAddress = start.toString(QUrl::FullyEncoded);
    EndAddress = end.toString();
    IsOpen = true;
    return _result.Wait();
}

void WebAuthenticationBroker::_close(const WebAuthenticationResult& result)
{
    IsOpen = false;
    // A fresh deferred is in place before the old one resolves, so a caller that starts again at
    // once does not get the old result.
    std::exchange(_result, {}).Resolve(result);
}

} // namespace Pevra

#include "moc_WebAuthenticationBroker.cpp"
