#include "Program.h"

#include "Pevra.Toolkit/Exception.h"

#include <QCoreApplication>
#include <QProcess>

namespace Pevra {

QString Program::Path() const
{
    return QCoreApplication::applicationDirPath() + '/' + Name;
}

void Program::Start(const QStringList& arguments) const
{
    QProcess process;
    process.setProgram(Path());
    process.setArguments(arguments);
    // Inherited streams would keep whoever reads this process's output waiting after it has ended.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached())
        throw Exception("Unable to start " + Path());
}

} // namespace Pevra
