#pragma once

namespace Pevra {

class Frame;

/// Finds the frame to navigate in: the root, the inner frame of the main page, or the modal one.
class IFrameLocator
{
public:
    virtual ~IFrameLocator() = default;

    virtual void Root(Frame* rootFrame) = 0;
    virtual Frame* Root() = 0;
    /// The inner frame, else the root.
    virtual Frame* Current() = 0;
    virtual Frame* Modal() = 0;
    /// Makes the frame the inner one.
    virtual void Enter(Frame* frame) = 0;
    /// Forgets the frame if it is the inner one.
    virtual void Leave(Frame* frame) = 0;
    virtual void RegisterModal(Frame* frame) = 0;
    /// Forgets the frame if it is the modal one.
    virtual void UnregisterModal(Frame* frame) = 0;
    /// Shows the main page.
    virtual void Home() = 0;
    /// Shows the welcome page.
    virtual void EntryPoint() = 0;
    virtual bool CanGoBack() = 0;
    /// Goes back in the current frame, else in the root.
    virtual void GoBack() = 0;
    virtual void EnableBackButton() = 0;
    virtual void DisableBackButton() = 0;
    virtual void ClearAllHistory() = 0;
    virtual void ClearCurrentFrameHistory() = 0;
};

} // namespace Pevra
