#include "DeviceDocuments.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"
#include "Pevra.Toolkit/XmlShape.h"

#include <QXmlStreamReader>

#include <set>

namespace Pevra::DeviceDocuments {

namespace {

constexpr QLatin1StringView SchemaInstanceNamespace{"http://www.w3.org/2001/XMLSchema-instance"};
constexpr QLatin1StringView SchemaNamespace{"http://www.w3.org/2001/XMLSchema"};
/// Records nest four deep; elements unknown to them are skipped however deep they go, up to this.
constexpr int DeepestDocument = 32;

// Each record's elements in their order, for reading and writing alike.

void Elements(WirelessNetworks& record, auto element)
{
    element("ap", record.Networks);
}

void Elements(WirelessNetwork& record, auto element)
{
    element("index", record.Index);
    element("ssid", record.Ssid);
    element("rssi", record.Rssi);
    element("nw_type", record.NwType);
    element("security", record.Security);
    element("channel", record.Channel);
}

void Elements(NetworkConfiguration& record, auto element)
{
    element("client", record.Client);
    element("object_id", record.ObjectId);
    element("mac_addr", record.MacAddress);
    element("last_error", record.LastError);
}

void Elements(DeviceConfiguration& record, auto element)
{
    element("object_id", record.ObjectId);
    element("client", record.Client);
    element("mode", record.Mode);
    element("app_mode", record.AppMode);
}

void Elements(NetworkClientSettings& record, auto element)
{
    element("secret_key", record.SecretKey);
    element("wireless", record.Wireless);
    element("ip", record.Ip);
}

void Elements(NetworkWirelessSettings& record, auto element)
{
    element("ssid", record.Ssid);
    element("channel", record.Channel);
    element("security", record.Security);
    element("password", record.Password);
    element("wepauth", record.WepAuth);
    element("eap_type", record.EapType);
    element("eap_username", record.EapUsername);
    element("eap_password", record.EapPassword);
}

void Elements(NetworkIpSettings& record, auto element)
{
    element("ip_type", record.IpType);
    element("ip_addr", record.IpAddress);
    element("subnetmask", record.SubnetMask);
    element("gateway", record.Gateway);
    element("dns_addr", record.DnsAddr);
}

class Reader
{
public:
    explicit Reader(const QString& xml) : _xml(xml) {}

    template <typename Record>
    std::optional<Record> Document(const char* root)
    {
        while (!_xml.atEnd() && _xml.readNext() != QXmlStreamReader::StartElement) {
            // Entities are declared there, and those could name local files or grow without bounds.
            if (_xml.isDTD())
                _xml.raiseError("A document type declaration is not allowed.");
        }
        if (!_xml.hasError() && !_isAt(root))
            _xml.raiseError(Format("The root element is not <{0}>.", root));

        std::optional<Record> record;
        if (_xml.attributes().value(SchemaInstanceNamespace, QLatin1StringView("nil")) != u"true")
            _read(record);
        while (!_xml.atEnd())
            _xml.readNext();
        if (_xml.hasError())
            throw Exception(Format("Invalid XML in line {0}: {1}", _xml.lineNumber(), _xml.errorString()));
        return record;
    }

private:
    bool _isAt(const char* name) const
    {
        return _xml.namespaceUri().isEmpty() && _xml.name() == QLatin1StringView(name);
    }

    void _read(QString& text) { text = _xml.readElementText(); }

    template <std::integral Number>
    void _read(Number& number)
    {
        bool isNumber = false;
        const auto value = _xml.readElementText().trimmed().toLongLong(&isNumber);
        if (isNumber && std::in_range<Number>(value))
            number = static_cast<Number>(value);
        else if (!_xml.hasError())
            _xml.raiseError(Format("<{0}> holds no whole number.", _xml.name().toString()));
    }

    template <typename T>
    void _read(std::optional<T>& value)
    {
        _read(value.emplace());
    }

    template <typename T>
    void _read(std::vector<T>& list)
    {
        _read(list.emplace_back());
    }

    /// Children come in any order. Unknown ones, and repetitions of what is no list, are skipped.
    template <typename Record>
    void _read(Record& record)
    {
        std::set<const void*> filled;
        while (_xml.readNextStartElement()) {
            bool isRead = false;
            Elements(record, [&](const char* name, auto& field) {
                constexpr bool isList = requires { field.emplace_back(); };
                if (!isRead && _isAt(name) && (isList || filled.insert(&field).second)) {
                    _read(field);
                    isRead = true;
                }
            });
            if (!isRead)
                _xml.skipCurrentElement();
        }
    }

    QXmlStreamReader _xml;
};

/// Lays a document out exactly as the device's parser expects it, which QXmlStreamWriter cannot be told to do.
class Writer
{
public:
    QString Document(DeviceConfiguration& configuration)
    {
        // The device relies on this declaration, although the bytes that it gets are UTF-8.
        _line(R"(<?xml version="1.0" encoding="utf-16"?>)");
        _line(Format(R"(<network xmlns:xsi="{0}" xmlns:xsd="{1}">)", SchemaInstanceNamespace, SchemaNamespace));
        _children(configuration);
        _line("</network>");
        return _lines.join("\r\n");
    }

private:
    void _line(const QString& text) { _lines << QString(2 * _depth, ' ') + text; }

    void _children(auto& record)
    {
        ++_depth;
        Elements(record, [this](const char* name, auto& field) { this->_write(name, field); });
        --_depth;
    }

    void _write(const char* name, QString text)
    {
        if (RemoveInvalidXmlChars(text) != text)
            throw Exception(Format("The text of the element {0} holds a character that XML forbids.", name));
        text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('\r', "&#xD;");
        _line(text.isEmpty() ? Format("<{0} />", name) : Format("<{0}>{1}</{0}>", name, text));
    }

    void _write(const char* name, int number) { _write(name, ToText(number)); }

    template <typename T>
    void _write(const char* name, std::optional<T>& value)
    {
        if (!value)
            return;
        if constexpr (std::is_same_v<T, QString>) {
            _write(name, *value);
        } else {
            _line(Format("<{0}>", name));
            _children(*value);
            _line(Format("</{0}>", name));
        }
    }

    QStringList _lines;
    qsizetype _depth = 0;
};

} // namespace

template <typename Record>
std::optional<Record> Read(const QString& xml)
{
    const char* root = std::is_same_v<Record, WirelessNetworks> ? "ap_list" : "network";
    CheckXmlShape(xml, LargestDocument, DeepestDocument);
    return Reader(RemoveInvalidXmlChars(xml)).Document<Record>(root);
}

template std::optional<WirelessNetworks> Read(const QString&);
template std::optional<NetworkConfiguration> Read(const QString&);

QString Write(DeviceConfiguration configuration)
{
    return Writer().Document(configuration);
}

QString RemoveInvalidXmlChars(const QString& text)
{
    QString valid;
    valid.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            valid.append(unit).append(text[++i]);
        else if (unit == '\t' || unit == '\n' || unit == '\r' ||
                 (unit >= u' ' && unit <= u'\uFFFD' && !unit.isSurrogate()))
            valid.append(unit);
    }
    return valid;
}

} // namespace Pevra::DeviceDocuments
