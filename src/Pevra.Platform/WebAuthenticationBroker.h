#pragma once

#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/ObservableObject.h"

#include <QUrl>

namespace Pevra {

enum class WebAuthenticationStatus { Success, UserCancel, ErrorHttp };

struct WebAuthenticationResult
{
    WebAuthenticationStatus Status = WebAuthenticationStatus::UserCancel;
    /// After a success, the address to which the page was going.
    QUrl ResponseData;
};

/// Has the window show another service's consent page, modally, until that page turns to the end address.
class WebAuthenticationBroker : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsOpen)
    PEVRA_PROPERTY(QString, StartAddress)
    PEVRA_PROPERTY(QString, EndAddress)
    /// Takes the address that was reached.
    PEVRA_COMMAND(Complete, _complete)
    PEVRA_COMMAND(Fail, _fail)
    PEVRA_COMMAND(Cancel, _cancel)

    static WebAuthenticationBroker& Current();

    /// Cancels the one before. Fails unless both addresses are absolute.
    Task<WebAuthenticationResult> Authenticate(const QUrl& start, const QUrl& end);

private:
    void _complete(const QString& address) { _close({WebAuthenticationStatus::Success, QUrl(address)}); }
    void _fail() { _close({WebAuthenticationStatus::ErrorHttp}); }
    void _cancel() { _close({}); }
    void _close(const WebAuthenticationResult& result);

    Deferred<WebAuthenticationResult> _result;
};

} // namespace Pevra
