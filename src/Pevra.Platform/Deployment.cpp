/*
 * Finds the deployment file, reads it as JSON and turns it into a checked Deployment, which
 * Install then makes current for the whole process. DeploymentFile looks values up by dotted key,
 * and each of its readers checks one kind of value. A value that breaks a rule throws an Exception
 * naming the file and the key, so no partly read deployment is returned.
 */
#include "Deployment.h"

#include "Files.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"
#include "Pevra.Toolkit/Json.h"
#include "Pevra.Toolkit/Secrets.h"

#include <QDir>
#include <QSslCertificate>
#include <QStandardPaths>

namespace Pevra {

namespace {

constexpr auto RequiredKey = "clientsApi.productionHost";

Deployment& Installed()
{
    static Deployment deployment;
    return deployment;
}

/// Reads and checks the file's values by their dotted keys.
class DeploymentFile
{
public:
    explicit DeploymentFile(const QString& path) : _path(path)
    {
        const auto bytes = Files::Read(path);
        if (!bytes)
            throw Exception(Format(R"({0}: the deployment file is missing or unreadable; it must at least set "{1}")",
                                   path, RequiredKey));
        // Text that does not parse becomes null, which fails the object check below with the same
        // message as, say, a list.
        _root = ParseJson(QString::fromUtf8(*bytes)).value_or(Json());
        if (!_root.is_object())
            throw Exception(Format(R"({0}: the deployment file is not a JSON object; it must at least set "{1}")", path,
                                   RequiredKey));
    }

    void Require(bool isMet, const QString& key, const QString& rule) const
    {
        if (!isMet)
            throw Exception(Format(R"({0}: "{1}" must be {2})", _path, key, rule));
    }

    // A key that is absent or null gives an empty text; a number such as 8080 is refused, not
    // converted.
    QString Text(const QString& key) const
    {
        const auto value = _value(key);
        Require(value.is_null() || value.is_string(), key, "a text");
        return value.is_null() ? QString() : value.get<QString>();
    }

    // The name is parsed as part of an https URL. "host.example:8443" passes, while
    // "host.example/api" makes a valid URL but is refused for its slash. Empty is allowed, so a
    // required host needs its own check.
    QString Host(const QString& key) const
    {
        const auto host = Text(key);
        const QUrl url("https://" + host, QUrl::StrictMode);
        const bool isHost = url.isValid() && !url.host().isEmpty() && !host.contains(QRegularExpression("[/?#@]"));
        Require(host.isEmpty() || isHost, key, "a host name, with or without a port");
        return host;
    }

    QString Address(const QString& key) const
    {
        auto address = Text(key);
        Require(address.isEmpty() || address.contains(QRegularExpression("^https?://[^/]")), key,
                "an http or https address");
        return address.remove(QRegularExpression("/+$"));
    }

    QStringList Command(const QString& key) const
    {
        const auto value = _value(key);
        Require(value.is_null() || (value.is_array() && std::ranges::all_of(value, &Json::is_string)), key,
                "a list of texts");
        QStringList words;
        // A null value has no elements, so a missing command gives an empty list.
        for (const auto& word : value)
            words << word.get<QString>();
        return words;
    }

    QString CertificateFile(const QString& key) const
    {
        const auto name = Text(key);
        if (name.isEmpty())
            return {};
        // A relative name counts from the deployment file's folder, not from the working
        // directory; an absolute one stays as it is.
        const auto path = QFileInfo(_path).absoluteDir().absoluteFilePath(name);
        // An unreadable file is read as no bytes, which hold no certificates, so it fails like a
        // file without any.
        Require(!QSslCertificate::fromData(Files::Read(path).value_or("")).isEmpty(), key,
                "a readable file of PEM certificates");
        return path;
    }

private:
    // Walks the dotted key from its end. For "payments.liveKey" it first fetches "payments" from
    // the root and then looks up "liveKey" in that. A missing group gives null, but a group that
    // is, for instance, a number fails under the group's own key.
    Json _value(const QString& key) const
    {
        const auto group = key.section('.', 0, -2);
        const auto parent = group.isEmpty() ? _root : _value(group);
        Require(parent.is_null() || parent.is_object(), group, "an object");
        return parent.is_null() ? Json() : parent.value(key.section('.', -1).toStdString(), Json());
    }

    QString _path;
    Json _root;
};

} // namespace

Deployment Deployment::Load()
{
    const QString name = "pevra/deployment.json";
    auto path = qEnvironmentVariable("PEVRA_DEPLOYMENT");
    if (path.isEmpty())
        path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, name);
    // Nothing was found, so this names the place where the user's file would be, and the failure
    // message then shows that path.
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + name;
    return Load(path);
}

Deployment Deployment::Load(const QString& path)
{
    const DeploymentFile file(path);
    // The members are initialised in this order, so with several faults the first one here is
    // reported.
    Deployment deployment{
        .ClientsApi = {file.Host(RequiredKey), file.Host("clientsApi.developmentHost")},
        .BillingApi = {file.Host("billingApi.productionHost"), file.Host("billingApi.stagingHost")},
        .Payments = {file.Address("payments.url"), file.Text("payments.liveKey"), file.Text("payments.testKey")},
        .Web = {file.Address("web.site"), file.Address("web.support"), file.Address("web.staticContent"),
                file.Address("web.cloudStorage")},
        .Maps = {file.Address("maps.geocoder"), file.Address("maps.tiles"), file.Text("maps.key")},
        .PushRelay = file.Address("pushRelay"),
        .WifiSettingsCommand = file.Command("wifiSettingsCommand"),
        .ExtraCaFile = file.CertificateFile("extraCaFile"),
        .FormFactor = file.Text("formFactor"),
    };
    // Assigned only when set, to keep the default address otherwise.
    if (const auto host = file.Host("deviceHost"); !host.isEmpty())
        deployment.DeviceHost = host;
    file.Require(!deployment.ClientsApi.ProductionHost.isEmpty(), RequiredKey, "set");
    file.Require(QStringList{"", "desktop", "tablet", "phone"}.contains(deployment.FormFactor), "formFactor",
                 R"("desktop", "tablet" or "phone")");
    return deployment;
}

const Deployment& Deployment::Current()
{
    // Install assigns to this same object, so a reference kept from here sees the new values.
    return Installed();
}

void Deployment::Install(Deployment deployment)
{
    // The keys are registered as secrets before the deployment that carries them becomes current.
    for (const auto& key : {deployment.Payments.LiveKey, deployment.Payments.TestKey, deployment.Maps.Key})
        RememberSecret(key);
    Installed() = std::move(deployment);
}

} // namespace Pevra
