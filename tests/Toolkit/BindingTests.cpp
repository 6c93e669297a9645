/*
 * Drives a small view model from QML, from C++ and through a messenger, and checks what reaches
 * its properties. Invite takes the name from NewName, waits a second of the test's clock and adds
 * a guest, so the tests call Time.Advance to get past that wait before they look at the outcome.
 */
#include "Pevra.Toolkit/ViewModelBase.h"
#include "Support/PevraTest.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Pevra::Testing {

class Guest : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Name)
};

class GuestList : public ViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, NewName)
    PEVRA_PROPERTY(bool, IsInviting, false)
    PEVRA_OBJECT(Guest, Newest)
    PEVRA_LIST(std::shared_ptr<Guest>, Guests)
    PEVRA_COMMAND(Invite, _invite)
    PEVRA_COMMAND(Remove, _remove)

    explicit GuestList(std::shared_ptr<Messenger> messenger) : ViewModelBase(std::move(messenger))
    {
        Invite.EnableWhen([this] { return !IsInviting && !NewName->isEmpty(); }, IsInviting, NewName);
        _messenger->Register<QString>(this, [this](const QString& name) { NewName = name; });
    }

private:
    Task<> _invite()
    {
        // Holds the flag for the life of the coroutine's frame, so a throw releases it as a return
        // does.
        const auto inviting = Busy(IsInviting);
        co_await Delay(1s);
        if (NewName.Get() == "nobody")
            throw Exception("Unknown guest");
        Newest = std::make_shared<Guest>();
        Newest->Name = NewName;
        Guests.Add(Newest);
    }

    void _remove(std::shared_ptr<Guest> guest) { Guests.Remove(guest); }
};

class BindingTest : public PevraTest
{
protected:
    std::shared_ptr<Messenger> Messages = std::make_shared<Messenger>();
    std::shared_ptr<GuestList> List = std::make_shared<GuestList>(Messages);
};

TEST_F(BindingTest, MarkupFollowsPropertiesListsAndCommands)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import QtQml.Models
        Instantiator {
            required property QtObject vm
            readonly property string summary:
                [vm.Invite.CanExecute, vm.Guests.Count, vm.Newest?.Name, object?.name].join()
            function invite(name) { vm.NewName = name; vm.Invite.Execute(); vm.Invite.Execute() }
            function removeFirst() { vm.Remove.Execute(vm.Guests.At(0)) }
            model: vm.Guests
            QtObject { required property var modelData; readonly property string name: modelData.Name }
        })",
                      {});
    const std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{"vm", QVariant::fromValue(List.get())}}));
    ASSERT_TRUE(view) << component.errorString().toStdString();
    const auto summary = [&] { return view->property("summary").toString(); };
    // Invite is off as NewName is empty, the list has 0 guests, and join turns the two missing
    // names into empty text.
    EXPECT_EQ(summary(), "false,0,,");

    // The markup executes Invite twice, but the first run has set IsInviting by then, so one guest
    // is added.
    QMetaObject::invokeMethod(view.get(), "invite", Q_ARG(QVariant, "Ada"));
    Time.Advance(1s);
    EXPECT_EQ(summary(), "true,1,Ada,Ada");

    QMetaObject::invokeMethod(view.get(), "removeFirst");
    EXPECT_TRUE(List->Guests.IsEmpty());
}

TEST_F(BindingTest, AFailedCommandIsReportedAndReleasesItsFlag)
{
    List->NewName = "nobody";
    List->Invite.Execute();
    EXPECT_TRUE(List->IsInviting);

    Time.Advance(1s);

    EXPECT_FALSE(List->IsInviting);
    // Taking the message also empties the list, which the base fixture expects to be empty at the
    // end.
    EXPECT_EQ(TakeUnhandledFailures(), QStringList{"Unknown guest"});
}

TEST_F(BindingTest, MessagesArriveByTypeUntilCleanupOrDestruction)
{
    // This list registers for messages and is destroyed before the first Send.
    std::make_shared<GuestList>(Messages).reset();
    Messages->Send(QString("Ada"));
    // An int has no recipient here, as the list registered for QString.
    Messages->Send(42);
    List->Cleanup();
    Messages->Send(QString("Grace"));
    EXPECT_EQ(List->NewName.Get(), "Ada");
}

} // namespace Pevra::Testing

#include "BindingTests.moc"
