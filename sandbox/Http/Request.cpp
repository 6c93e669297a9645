/*
 * Reads a request's target, body and route parameters on demand. Query and Form share one parser,
 * and Field searches both. Require and RequireFilled build on Field and, like Id, throw a Refusal
 * that the host turns into the answer.
 */
#include "Request.h"

#include "Answer.h"

#include <QUrl>

namespace Pevra::Sandbox {

namespace {

QString Decode(QString text)
{
    // Plus signs go first, so that an encoded one survives: "a+b%2Bc" gives "a b+c".
    return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
}

Fields ParseFields(const QString& text)
{
    Fields fields;
    // The first "=" parts name from value: "a=b=c" gives "a" and "b=c", and a bare "a" gets an
    // empty value.
    for (const QString& pair : text.split('&', Qt::SkipEmptyParts))
        fields.emplace_back(Decode(pair.section('=', 0, 0)), Decode(pair.section('=', 1)));
    return fields;
}

} // namespace

QString Request::Path() const
{
    return QUrl::fromPercentEncoding(Target.section('?', 0, 0).toUtf8());
}

Fields Request::Query() const
{
    return ParseFields(Target.section('?', 1));
}

Fields Request::Form() const
{
    const bool isForm = Header("Content-Type").startsWith("application/x-www-form-urlencoded");
    return isForm ? ParseFields(QString::fromUtf8(Body)) : Fields();
}

std::optional<QString> Request::Field(const QString& name) const
{
    for (const Fields& fields : {Form(), Query()}) {
        if (const auto found = std::ranges::find(fields, name, &Fields::value_type::first); found != fields.end())
            return found->second;
    }
    return std::nullopt;
}

QString Request::Require(const QString& name) const
{
    if (const auto value = Field(name))
        return *value;
    throw Refusal::Invalid(name, "is missing");
}

QString Request::RequireFilled(const QString& name) const
{
    const QString value = Require(name);
    if (value.isEmpty())
        throw Refusal::Invalid(name, "can't be blank");
    return value;
}

quint64 Request::Id(const QString& parameter) const
{
    bool isNumber = false;
    // An unknown parameter reads as an empty string, which is no number either, so it too ends in
    // NotFound.
    const quint64 id = Parameters.value(parameter).toULongLong(&isNumber);
    if (!isNumber)
        throw Refusal::NotFound();
    return id;
}

} // namespace Pevra::Sandbox
