/*
 * Queues message dialogs and mirrors the oldest one into the properties that the window shows. Add
 * returns a task that ends when _choose, Withdraw, Hold or Clear settles the request. Each of
 * these changes the queue first and calls _showOldest.
 */
#include "DialogQueue.h"

namespace Pevra {

DialogQueue& DialogQueue::Current()
{
    static DialogQueue queue;
    return queue;
}

Task<int> DialogQueue::Add(MessageDialog dialog)
{
    const auto same = std::ranges::find(_requests, dialog, &Request::Dialog);
    // Compares the whole dialog; an equal question is queued again, so that each asker gets its
    // own answer.
    if (same != _requests.end() && dialog.Commands.size() == 1)
        return same->Answer.Wait();
    auto answer = _requests.emplace_back(std::move(dialog)).Answer.Wait();
    _showOldest();
    return answer;
}

void DialogQueue::Withdraw(const MessageDialog& dialog)
{
    // Answers are resolved only after the queue is in order again, since whoever waits may add or
    // withdraw dialogs in turn.
    std::vector<Deferred<int>> withdrawn;
    std::erase_if(_requests, [&](const Request& request) {
        if (request.Dialog != dialog)
            return false;
        withdrawn.push_back(request.Answer);
        return true;
    });
    _showOldest();
    for (const auto& answer : withdrawn)
        answer.Resolve(int(dialog.Commands.size()) - 1);
}

void DialogQueue::Clear()
{
    // The queue is emptied before the first rejection, for the same reason.
    for (const auto& request : std::exchange(_requests, {}))
        request.Answer.Reject(std::make_exception_ptr(Abandoned{}));
    _showOldest();
}

std::shared_ptr<void> DialogQueue::Hold()
{
    ++_holds;
    // A question belongs to the page under it, which the call's page replaces; it is answered as Escape would.
    std::vector<std::pair<Deferred<int>, int>> dismissed;
    std::erase_if(_requests, [&](const Request& request) {
        const auto count = int(request.Dialog.Commands.size());
        if (count > 1)
            dismissed.emplace_back(request.Answer, count - 1);
        return count > 1;
    });
    _showOldest();
    for (const auto& [answer, last] : dismissed)
        answer.Resolve(last);
    // A shared_ptr runs its deleter even for a null pointer, so the hold ends with its last copy.
    // Holds are counted, so overlapping ones keep messages hidden until all have ended.
    return {nullptr, [](void*) {
                --Current()._holds;
                Current()._showOldest();
            }};
}

void DialogQueue::_choose(int index)
{
    // A choice may still arrive after the dialog was withdrawn or hidden, and must not answer
    // anything.
    if (_requests.empty() || _holds > 0)
        return;
    // Copied, because pop_front destroys the request.
    const auto answer = _requests.front().Answer;
    _requests.pop_front();
    _showOldest();
    answer.Resolve(index);
}

void DialogQueue::_showOldest()
{
    if (!_requests.empty()) {
        const auto& dialog = _requests.front().Dialog;
        Title = dialog.Title;
        Content = dialog.Content;
        Commands = dialog.Commands;
    }
    // Set last, so that the dialog opens with its texts in place.
    IsOpen = !_requests.empty() && _holds == 0;
}

} // namespace Pevra

#include "moc_DialogQueue.cpp"
