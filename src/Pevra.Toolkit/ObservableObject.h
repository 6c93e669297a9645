#pragma once

#include "Command.h"
#include "ObservableList.h"
#include "Owner.h"
#include "Property.h"

#include <QObject>

namespace Pevra {

/// The base of view models and list items: an object that markup binds to and a shared_ptr owns.
class ObservableObject : public QObject, public Owner
{
    Q_OBJECT

public:
    ObservableObject();
};

} // namespace Pevra

// The members that markup binds to. They stand in a class's public section.

/// `PEVRA_PROPERTY(bool, IsLoading, true)`: a Property, its optional first value, and the signal `changedIsLoading`.
/// Markup rounds 64-bit numbers, so ids are texts.
#define PEVRA_PROPERTY(Type, Name, ...)                                       \
    Q_PROPERTY(Type Name READ get##Name WRITE set##Name NOTIFY changed##Name) \
    Q_SIGNAL void changed##Name();                                            \
    Type get##Name() const                                                    \
    {                                                                         \
        return Name.Get();                                                    \
    }                                                                         \
    void set##Name(Type value)                                                \
    {                                                                         \
        Name = std::move(value);                                              \
    }                                                                         \
    Pevra::Property<Type> Name{[this] { Q_EMIT changed##Name(); }, std::type_identity_t<Type>(__VA_ARGS__)};

/// `PEVRA_OBJECT(PorchletModel, Device)`: a Property that holds a shared_ptr to another observable object, or none.
#define PEVRA_OBJECT(Type, Name)                                  \
    Q_PROPERTY(QObject* Name READ get##Name NOTIFY changed##Name) \
    Q_SIGNAL void changed##Name();                                \
    QObject* get##Name() const                                    \
    {                                                             \
        return Name.Get().get();                                  \
    }                                                             \
    Pevra::Property<std::shared_ptr<Type>> Name{[this] { Q_EMIT changed##Name(); }, nullptr};

/// `PEVRA_LIST(std::shared_ptr<LinkModel>, Links)`: an ObservableList.
#define PEVRA_LIST(Item, Name)                                 \
    Q_PROPERTY(Pevra::ListModel* Name READ get##Name CONSTANT) \
    Pevra::ListModel* get##Name()                              \
    {                                                          \
        return &Name;                                          \
    }                                                          \
    Pevra::ObservableList<Item> Name;

/// `PEVRA_COMMAND(Save, _save)`: a Command that calls a member function.
#define PEVRA_COMMAND(Name, handler)                         \
    Q_PROPERTY(Pevra::Command* Name READ get##Name CONSTANT) \
    Pevra::Command* get##Name()                              \
    {                                                        \
        return &Name;                                        \
    }                                                        \
    Pevra::Command Name{this, &std::remove_pointer_t<decltype(this)>::handler};
