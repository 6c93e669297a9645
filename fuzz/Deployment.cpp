// The deployment file, which names the cloud's addresses and keys.

#include "Pevra.Platform/Deployment.h"
#include "Support/Fuzzing.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    static const auto path = folder.filePath("deployment.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    try {
        Pevra::Deployment::Load(path);
    } catch (const std::exception&) {
        // The program says what is wrong with the file, and ends.
    }
    return 0;
}
