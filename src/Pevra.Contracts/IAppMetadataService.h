#pragma once

#include <QDateTime>
#include <QString>

namespace Pevra {

/// Facts about this run and this installation of the application.
class IAppMetadataService
{
public:
    virtual ~IAppMetadataService() = default;

    /// Records the start of this run; the first one ever is also the installation date.
    virtual void StartTime(const QDateTime& time) = 0;
    /// Fails when no start has been recorded.
    virtual QDateTime StartTime() = 0;
    virtual QString Version() = 0;
    /// Null when it is unknown.
    virtual QDateTime AppInstallationDate() = 0;
};

} // namespace Pevra
