#include "Control.h"

#include "Pevra.Toolkit/Exception.h"

#include <QLocalSocket>

namespace Pevra::Sandbox {

namespace {

QString SocketIn(const QDir& folder)
{
    return folder.absoluteFilePath("control");
}

/// A command and its outcome are one line of JSON each.
QByteArray Line(const Json& message)
{
    return JsonText(message).toUtf8() + '\n';
}

} // namespace

Control::Control(World& world) : _world(world)
{
    QLocalServer::removeServer(SocketIn(world.Folder));
    if (!_server.listen(SocketIn(world.Folder)))
        throw Exception("Cannot listen on " + SocketIn(world.Folder) + ": " + _server.errorString());
    QObject::connect(&_server, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* client = _server.nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, [this, client] { _serve(*client); });
        }
    });
}

QString Control::Send(const QDir& folder, const QStringList& words)
{
    QLocalSocket socket;
    socket.connectToServer(SocketIn(folder));
    if (!socket.waitForConnected())
        throw Exception("No sandbox is running in " + folder.path() + "; scripts/run starts one.");
    socket.write(Line(words));
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead())
            throw Exception("The sandbox did not answer.");
    }
    const Json outcome = Json::parse(socket.readLine().toStdString());
    if (outcome.contains("error"))
        throw Exception(outcome["error"].get<QString>());
    return outcome.at("done").get<QString>();
}

void Control::_serve(QLocalSocket& client)
{
    if (!client.canReadLine())
        return;
    try {
        const auto words = Json::parse(client.readLine().toStdString()).get<std::vector<QString>>();
        client.write(Line({{"done", _world.Run({words.begin(), words.end()})}}));
    } catch (const std::exception& error) {
        client.write(Line({{"error", MessageOf(error)}}));
    }
}

} // namespace Pevra::Sandbox
