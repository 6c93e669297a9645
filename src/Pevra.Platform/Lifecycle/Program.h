#pragma once

#include <QStringList>

namespace Pevra {

/// One of the product's programs, which are installed side by side.
struct Program
{
    static Program Application() { return {"pevra"}; }
    static Program TaskHost() { return {"pevra-tasks"}; }

    QString Name;

    QString Path() const;

    /// Starts a process that outlives this one. Fails when the program is missing.
    void Start(const QStringList& arguments = {}) const;
};

} // namespace Pevra
