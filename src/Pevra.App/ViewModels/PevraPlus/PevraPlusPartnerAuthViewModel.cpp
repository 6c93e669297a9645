#include "PevraPlusPartnerAuthViewModel.h"

#include "Pevra.App/Common/PartnerAddress.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Launcher.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Platform/WebAuthenticationBroker.h"

namespace Pevra {

namespace {

/// The value of a query's field, with its escapes as they stand.
std::optional<QString> FieldOf(const QUrl& address, const QString& name)
{
    for (const auto& field : address.query(QUrl::FullyEncoded).split('&')) {
        if (field.startsWith(name + '='))
            return field.section('=', 1);
    }
    return std::nullopt;
}

} // namespace

PevraPlusPartnerAuthViewModel::PevraPlusPartnerAuthViewModel(std::shared_ptr<Messenger> messenger,
                                                             std::shared_ptr<IFrameLocator> frame,
                                                             std::shared_ptr<IPevraPlusService> pevraPlusService)
    : PartnerViewModelBase(std::move(messenger), std::move(frame)), _pevraPlusService(std::move(pevraPlusService))
{}

void PevraPlusPartnerAuthViewModel::Cleanup()
{
    // The consent page must not stay over whatever comes next, such as a call.
    WebAuthenticationBroker::Current().Cancel.Execute();
    PartnerViewModelBase::Cleanup();
}

Task<> PevraPlusPartnerAuthViewModel::_load()
{
    const auto authorizing = Busy(IsAuthorizing);
    if (!SelectedPartner->Model.OauthUrl.isEmpty())
        co_await _startDefaultPartnerOauth();
    else if (!SelectedPartner->Model.AppUri.isEmpty())
        co_await _startAppPartner();
}

Task<> PevraPlusPartnerAuthViewModel::_startDefaultPartnerOauth()
{
    const QUrl start(SelectedPartner->Model.OauthUrl);
    auto redirect = FieldOf(start, "redirect_uri");
    if (!redirect)
        co_return;
    const QUrl end(QUrl::fromPercentEncoding(redirect->replace('+', ' ').toUtf8()));
    const auto result = co_await WebAuthenticationBroker::Current().Authenticate(start, end);

    if (result.Status == WebAuthenticationStatus::ErrorHttp) {
        co_await ShowMessage(
            Format("{0} {1} {2}",
                   Resources::Text("PevraPlusPartnerAuthViewModel_startDefaultPartnerOauth_Problem_connecting_to"),
                   SelectedPartner->Model.Name,
                   Resources::Text("PevraPlusPartnerAuthViewModel_startDefaultPartnerOauth__authentication_service")));
    } else if (const auto code = FieldOf(result.ResponseData, "code")) {
        co_await _authorize(*code);
    }
}

Task<> PevraPlusPartnerAuthViewModel::_startAppPartner()
{
    const auto partner = SelectedPartner->Model;
    if (!co_await Launcher::QueryUriSupport(QUrl(partner.AppUri)) && !partner.StoreUri.isEmpty())
        PartnerAddress::Open(partner.StoreUri, partner.AppUri);
    co_await _authorize({});
}

Task<> PevraPlusPartnerAuthViewModel::_authorize(QString code)
{
    co_await _pevraPlusService->AuthorizePartner(SelectedPartner->Id(), code);
    Show(Pages::PevraPlusPartnerSuccessPage);
    // Going back to this page would authorise all over again.
    _frame->ClearCurrentFrameHistory();
}

void PevraPlusPartnerAuthViewModel::_back()
{
    // To the choice of partners, not through the introduction again.
    if (!SelectedPartner->Model.Slides.empty())
        _frame->Current()->ForgetSince(Pages::PevraPlusPartnerSlidesPage);
    _frame->Current()->GoBack();
}

} // namespace Pevra

#include "moc_PevraPlusPartnerAuthViewModel.cpp"
