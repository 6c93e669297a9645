#pragma once

#include "sandbox/World.h"

namespace Pevra::Sandbox {

/// The maker's web pages and its videos.
class Website : public Feature
{
public:
    explicit Website(World& world);

    /// The address of a page of the site for the application's web view, which does not know the sandbox's authority
    /// and so is served over plain HTTP.
    QString InAppUrl(const QString& path);

private:
    Host& _site;
    QString _plainOrigin;
};

} // namespace Pevra::Sandbox
