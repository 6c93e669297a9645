#pragma once

#include "World.h"

#include <QLocalServer>

namespace Pevra::Sandbox {

/// Takes commands from other processes, through a socket in the world's folder.
class Control : public Feature
{
public:
    explicit Control(World& world);

    /// Runs a command in the world of that folder and gives its line; throws its failure. It blocks.
    static QString Send(const QDir& folder, const QStringList& words);

private:
    void _serve(QLocalSocket& client);

    World& _world;
    QLocalServer _server;
};

} // namespace Pevra::Sandbox
