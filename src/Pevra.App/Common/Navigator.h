#pragma once

#include "Pevra.Toolkit/ObservableObject.h"

#include <QQmlEngine>

namespace Pevra {

/// Navigation as commands, for markup that needs no view model's decision.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    PEVRA_COMMAND(Back, _back)
    PEVRA_COMMAND(Home, _home)
    /// Takes the name of a page, and opens it in the root frame.
    PEVRA_COMMAND(Open, _open)

private:
    void _back();
    void _home();
    void _open(const QString& pageName);
};

} // namespace Pevra
