#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace Pevra::Sandbox {

/// Decoded names and values, in the order in which they were sent.
using Fields = std::vector<std::pair<QString, QString>>;

/// A request as it arrived.
struct Request
{
    QString Verb;
    /// The path and query, still encoded: "/clients_api/profile?auth_token=1&api_version=9".
    QString Target;
    /// By lower-case name.
    QMap<QString, QString> Headers;
    QByteArray Body;
    bool IsSecure = false;
    /// What stood in the places of the route's pattern: "id" for "dings/{id}".
    QMap<QString, QString> Parameters;

    /// The decoded path, without the query.
    QString Path() const;
    /// Empty when the header was not sent. The name's case does not matter.
    QString Header(const QString& name) const { return Headers.value(name.toLower()); }
    Fields Query() const;
    /// Empty unless the body is a form.
    Fields Form() const;

    /// A field of the form, else of the query.
    std::optional<QString> Field(const QString& name) const;
    /// The same, refusing the request with 422 when the field was not sent.
    QString Require(const QString& name) const;
    /// The same, also refusing an empty field.
    QString RequireFilled(const QString& name) const;
    /// A number in the path, refusing the request with 404 when it is not one.
    quint64 Id(const QString& parameter = "id") const;
};

} // namespace Pevra::Sandbox
