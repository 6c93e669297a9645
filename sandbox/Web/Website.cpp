#include "Website.h"

#include "sandbox/Billing/Subscriptions.h"

namespace Pevra::Sandbox {

namespace {

void RoutePage(Host& host, const QString& path, const QByteArray& title, const QByteArray& text)
{
    // Captured by value, because the handler runs long after the arguments are gone.
    host.Route("GET " + path, [=](const Request&) {
        auto page = Answer::Asset("Page.html");
        page.Body.replace("{title}", title).replace("{text}", text);
        return page;
    });
}

} // namespace

Website::Website(World& world) : _site(world.Site)
{
    RoutePage(_site, "account", "Your account", "Your plan and your invoices would be here.");
    RoutePage(_site, "store", "Store", "Doorbells, cameras and chimes would be on sale here.");
    RoutePage(_site, "help", "Help", "Guides and answers would be here.");
    RoutePage(_site, "offer", "Keep your recordings", "With a plan, every visit stays in the cloud for six months.");
    RoutePage(world.Support, "", "Support", "Our support team would help you here.");

    // One clip stands in for every guide.
    for (Host* host : {&world.StaticContent, &world.CloudStorage})
        host->Route("GET videos/{path*}", [](const Request&) { return Answer::Asset("Tutorial.mp4"); });

    // The subscriptions are looked up when the command runs, so they need not be built before this
    // feature. The assignment's value is returned, which makes the command print the new address.
    world.AddCommand(
        {"notice", "Has the trial's notice pop a web page up, at the activity page's next refresh.",
         [this, &world](const QStringList&) { return world.Get<Subscriptions>().NoticeUrl = InAppUrl("offer"); }});
}

QString Website::InAppUrl(const QString& path)
{
    // The HTTP listener is opened on first use, and later calls reuse its origin.
    if (_plainOrigin.isEmpty())
        _plainOrigin = _site.AlsoListen(Scheme::Http);
    return _plainOrigin + '/' + path;
}

} // namespace Pevra::Sandbox
