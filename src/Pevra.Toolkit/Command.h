#pragma once

#include "Property.h"

#include <QObject>
#include <QVariant>

namespace Pevra {

/// Something the user can ask a view model to do. Declared by PEVRA_COMMAND.
class Command : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool CanExecute READ CanExecute NOTIFY canExecuteChanged)

public:
    /// The action may fail or return a task.
    template <std::invocable Action>
    explicit Command(Action action) : _action([action](const QVariant&) { RunHandler(action); })
    {}

    /// The handler may fail or be a coroutine, and takes no parameter or one: a value, or a shared_ptr to a list item.
    template <typename Target, typename Class, typename Result, typename... Parameter>
    Command(Target* target, Result (Class::*handler)(Parameter...))
        : _action([target, handler]([[maybe_unused]] const QVariant& parameter) {
              RunHandler(handler, target, _convert<std::remove_cvref_t<Parameter>>(parameter)...);
          })
    {}

    /// Lets the command execute only while `condition` holds, which depends on these properties of the same object.
    template <typename... Properties>
    void EnableWhen(std::function<bool()> condition, Properties&... dependencies)
    {
        _condition = std::move(condition);
        (dependencies.OnChanged([this] { Q_EMIT canExecuteChanged(); }), ...);
    }

    bool CanExecute() const { return !_condition || _condition(); }

    /// Does nothing while the command cannot execute.
    Q_INVOKABLE void Execute(const QVariant& parameter = {});

Q_SIGNALS:
    void canExecuteChanged();

private:
    template <typename T>
    static T _convert(const QVariant& parameter)
    {
        if constexpr (requires { typename T::element_type; }) {
            auto* item = dynamic_cast<typename T::element_type*>(parameter.value<QObject*>());
            return item ? Shared(item) : nullptr;
        } else {
            return parameter.value<T>();
        }
    }

    std::function<void(const QVariant&)> _action;
    std::function<bool()> _condition;
};

} // namespace Pevra
