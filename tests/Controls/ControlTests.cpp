/*
 * Shows small pieces of markup in a window, drives them with clicks and keys, and checks what the
 * controls did. The fixture exposes one command, `save`, whose parameters are collected in Saved,
 * so the order of its entries tells which inputs got through. CanSave switches the command off and
 * on. GoogleTest makes a new fixture for each test, so no test sees another's entries.
 */
#include "MarkupTest.h"

#include "Pevra.Controls/Icon.h"
#include "Pevra.Controls/Utils/PathScanner.h"
#include "Pevra.Toolkit/Format.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// Gives markup the command `save`, which records its parameters.
class ControlTest : public MarkupTest
{
protected:
    ControlTest()
    {
        // CanSave is read by the condition and also passed by itself, so that setting it updates
        // the enabled state of a button bound to the command.
        Save.EnableWhen([this] { return CanSave.Get(); }, CanSave);
        Expose("save", &Save);
    }

    void Record(QString parameter) { Saved.append(parameter); }

    QStringList Saved;
    Property<bool> CanSave{[] {}, true};
    // Declared last and so destroyed first, while the property its condition reads still exists.
    Command Save{this, &ControlTest::Record};
};

TEST_F(ControlTest, AButtonRunsItsCommandByPointerAndKeyboardUnlessItIsBusyBlockedOrHidden)
{
    Show(R"(ColumnLayout { PrimaryButton { id: button; text: "Save"; command: save; commandParameter: "door" } })");
    auto* button = Item("button");

    Click("button");
    Press(Qt::Key_Space);
    Press(Qt::Key_Return);
    // Taking the list out leaves it empty, so the check at the end sees only what got through
    // while the button was busy, blocked or hidden.
    EXPECT_THAT(std::exchange(Saved, {}), ElementsAre("door", "door", "door"));

    button->setProperty("busy", true);
    Click("button");
    button->setProperty("busy", false);

    CanSave = false;
    EXPECT_FALSE(button->isEnabled());
    Click("button");
    CanSave = true;
    EXPECT_TRUE(button->isEnabled());

    button->setVisible(false);
    // A hidden button can't be clicked by pointer, so the signal is raised directly: the command
    // must be held back even then.
    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_THAT(Saved, IsEmpty());
}

TEST_F(ControlTest, EnterWalksThroughAFormAndSubmitsItOrPassesOnWhenItCannot)
{
    Show(R"(FormColumn {
        id: form
        property int passedOn
        Keys.onReturnPressed: ++passedOn
        FormField { id: name; label: "Name"; FocusControl {} }
        PasswordField { id: password; label: "Password"; submitCommand: save; submitParameter: name.text + text }
    })");

    // The name has the focus from the start. "a" goes there, Enter moves on to the password, "b"
    // goes there, and Return submits "a" + "b".
    Press(Qt::Key_A);
    Press(Qt::Key_Enter);
    Press(Qt::Key_B);
    Press(Qt::Key_Return);
    EXPECT_EQ(Item("form")->property("passedOn").toInt(), 0);

    // With the command blocked, Return must reach the form's own handler. Nothing is added to
    // Saved, and the focus stays where it was.
    CanSave = false;
    Press(Qt::Key_Return);
    EXPECT_THAT(Saved, ElementsAre("ab"));
    EXPECT_EQ(Item("form")->property("passedOn").toInt(), 1);
    EXPECT_TRUE(Item("password")->hasActiveFocus());
}

TEST_F(ControlTest, AFormScrollsToTheControlThatIsGivenTheFocus)
{
    // The 2000 high item pushes the field out of view, and the empty feedback keeps the focus away
    // until the text is set.
    Show(R"(FormColumn {
        Item { implicitHeight: 2000 }
        FormField { id: field; FocusControl { when: field.feedback !== "" } }
    })");
    auto* field = Item("field");
    EXPECT_FALSE(field->hasActiveFocus());

    field->setProperty("feedback", "Too short");

    ASSERT_TRUE(Eventually([&] { return field->hasActiveFocus(); }));
    // Having the focus is not enough: the whole field, in scene coordinates, must lie within the
    // window.
    EXPECT_TRUE(Window.contentItem()->boundingRect().contains(field->mapRectToScene(field->boundingRect())));
}

TEST_F(ControlTest, SwitchesChoicesAndListsWorkByKeyboardAlone)
{
    Show(R"(FormColumn {
        SwitchRow { text: "Alerts"; onToggled: save.Execute("alerts " + checked); FocusControl {} }
        ComboField { model: ["Ohio", "Utah"]; onActivated: save.Execute(currentText) }
        ChoiceCard { id: monthly; text: "Monthly"; checked: true }
        ChoiceCard { id: yearly; text: "Yearly" }
    })");

    // Return and Space turn the switch on and off again. Tab reaches the list, where Space opens
    // it, Down moves to Utah and Return takes it. Two Tabs lead past Monthly to Yearly, and the
    // second Return there must not clear the choice.
    for (const auto key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return,
                           Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Return})
        Press(key);

    EXPECT_THAT(Saved, ElementsAre("alerts true", "alerts false", "Utah"));
    EXPECT_FALSE(Item("monthly")->property("checked").toBool());
    EXPECT_TRUE(Item("yearly")->property("checked").toBool());
}

TEST_F(ControlTest, AListShowsTheStoredChoiceWhicheverArrivesFirstAndAfterEveryChange)
{
    Show(R"(FormColumn {
        ComboField {
            id: seconds
            property int stored: 4
            textRole: "Name"
            valueRole: "Id"
            value: stored
        }
        ComboField { id: state; model: ["Ohio", "Utah"]; value: "Utah" }
    })");
    auto* seconds = Item("seconds");
    const auto shown = [](QQuickItem* field) { return field->property("displayText").toString(); };
    const auto entries = [](std::initializer_list<int> ids) {
        QVariantList list;
        for (const int id : ids)
            list << QVariantMap{{"Name", Format("{0} s", id)}, {"Id", id}};
        return list;
    };
    EXPECT_EQ(shown(Item("state")), "Utah");

    // The entries arrive after the stored 4 and must still select it. The next model moves 4 from
    // index 3 to index 0, so the choice has to be found by its value and not kept by its index.
    seconds->setProperty("model", entries({1, 2, 3, 4}));
    EXPECT_EQ(shown(seconds), "4 s");
    seconds->setProperty("model", entries({4, 5}));
    EXPECT_EQ(shown(seconds), "4 s");
    seconds->setProperty("stored", 5);
    EXPECT_EQ(shown(seconds), "5 s");
    // No entry has 9, so nothing is selected, rather than the old choice staying on show.
    seconds->setProperty("stored", 9);
    EXPECT_EQ(seconds->property("currentIndex").toInt(), -1);
}

TEST_F(ControlTest, ADialogShieldsThePageKeepsItsButtonsInViewAndClosesOnEscape)
{
    Show(R"(Item {
        PrimaryButton { id: behind; width: 12; command: save; commandParameter: "behind" }
        ModalDialog {
            visible: true
            text: "A very long story. ".repeat(200)
            buttons: PrimaryButton { id: yes; text: "Yes"; command: save; commandParameter: "yes" }
            onDismissed: save.Execute("dismissed")
        }
    })");

    // This click must be stopped by the dialog, or "behind" would be the first entry. After Escape
    // the same click gets through, which shows that the dialog has really gone.
    Click("behind");
    Click("yes");
    Press(Qt::Key_Escape);
    Click("behind");

    EXPECT_THAT(Saved, ElementsAre("yes", "dismissed", "behind"));
}

TEST_F(ControlTest, NestedLayoutsMakeRoomForTextThatWraps)
{
    Show(R"(Item {
        id: page
        ColumnLayout {
            width: page.width - 32
            GridLayout {
                columns: 1
                ColumnLayout {
                    Layout.preferredWidth: 1
                    FeedbackText { id: story; text: "word ".repeat(20) }
                    Caption { id: below; text: "Below" }
                    Banner { text: "Offline"; actionText: "Try again" }
                    RowGroup { ListRow { text: "Door"; subtitle: "word ".repeat(99) } }
                }
            }
        }
    })");

    auto* story = Item("story");
    // The text grows from 20 to 120 words after the first layout, so the room has to be worked out
    // again through all the nested layouts.
    story->setProperty("text", QString("word ").repeated(120));
    // Rendering a frame brings the layouts up to date before positions are read.
    Window.grabWindow();

    // The implicit height is what the text needs, so a story squeezed into less room fails here.
    EXPECT_GE(Item("below")->y(), story->y() + story->implicitHeight());
}

TEST_F(ControlTest, AnIconDrawsItsDataAndKeepsItWhenGivenNonsense)
{
    Show(R"(Item { Icon { id: icon; size: 48; glyph: "M2 12H22"; color: "red" } })");
    auto* icon = qobject_cast<Icon*>(Item("icon"));

    // A direct call throws, while the property turns the same kind of error into a warning. The
    // line must survive both, and it crosses the centre of the 48 wide icon at (24, 24).
    EXPECT_THROW(icon->SetData("M2"), PathFormatException);
    icon->setProperty("glyph", "X");
    EXPECT_THAT(TakeWarnings().join('\n').toStdString(), testing::HasSubstr("Unexpected character in path 'X'"));
    EXPECT_EQ(Window.grabWindow().pixelColor(24, 24), Qt::red);

    // Empty data is not an error: it clears the drawing, and the white background shows at the
    // centre.
    icon->SetData({});
    EXPECT_FALSE(icon->DataGeometry());
    EXPECT_EQ(Window.grabWindow().pixelColor(24, 24), Qt::white);
}

} // namespace Pevra::Testing
