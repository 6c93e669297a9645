#pragma once

#include "ObservableDictionary.h"
#include "Pevra.Platform/Page.h"

namespace Pevra {

class PageFrame;

/// A page's way back and forward in its own frame, and the state that it finds again when it is returned to.
/// The state lives in memory, as long as the frame.
class NavigationHelper : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_COMMAND(GoBackCommand, _goBack)
    PEVRA_COMMAND(GoForwardCommand, _goForward)

    explicit NavigationHelper(PageFrame* frame) : _frame(frame) {}

    /// The state that the page saved at this place in the history; none for a new visit.
    std::shared_ptr<ObservableDictionary> OnNavigatedTo(NavigationMode mode);
    /// An empty state, stored at the page's place, for the page to fill.
    std::shared_ptr<ObservableDictionary> OnNavigatedFrom();

private:
    void _goBack();
    void _goForward();

    PageFrame* const _frame;
    QString _pageKey;
};

} // namespace Pevra
