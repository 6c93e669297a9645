#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace Pevra {

/// A button of a toast.
struct ToastAction
{
    QString Label;
    QString Argument;
    /// Carried out by a background task, without the window.
    bool IsBackground = false;
};

/// A notification as the cloud composes it:
///
///     <toast launch="4711">
///       <visual><binding><text>Title</text><text>Body</text><param>4711</param></binding></visual>
///       <actions><action content="Dismiss" arguments="dismiss" activationType="background"/></actions>
///     </toast>
struct ToastNotification
{
    /// Many times what the cloud composes; a push message of any kind is no larger.
    static constexpr qsizetype LargestXml = 16 * 1024;

    /// Fails when the text is not a toast's XML, or holds an event id that is too long for 64 bits.
    static ToastNotification Parse(const QString& xml);

    /// Fails unless the text has the shape of a push message's XML, before anything reads it: no larger than
    /// LargestXml, no document type, no deeper than a toast goes.
    static void CheckShape(const QString& xml);

    /// The event that the toast is about: the one of its launch attribute, else that of its param element, else 0.
    quint64 EventId() const { return LaunchId != 0 ? LaunchId : ParameterId; }

    QString Content;
    QStringList Texts;
    std::vector<ToastAction> Actions;
    std::optional<QString> Launch;
    /// The launch attribute as a number, or 0.
    quint64 LaunchId = 0;
    /// The first number in the param element, or 0; read only when the launch attribute gives no id.
    quint64 ParameterId = 0;
    /// The name by which the toast is removed once it is shown.
    QString Tag;
};

} // namespace Pevra
