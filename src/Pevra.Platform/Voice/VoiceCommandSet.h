#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

namespace Pevra {

/// What was made of a spoken sentence.
struct SpeechRecognitionResult
{
    /// Begins with the command's name; empty when the sentence is no command.
    QStringList RulePath;
    QString Text;
};

/// The commands of one language, as a command file defines them. In a command's sentences "[words]" may be left out,
/// "{label}" is one of a phrase list and "{*}" is anything. The application's name may stand anywhere, or nowhere.
struct VoiceCommandSet
{
    struct Command
    {
        QString Name;
        QStringList Sentences;
    };

    /// Fails when the text is not a command file.
    static std::vector<VoiceCommandSet> Parse(const QByteArray& xml);

    /// The command whose sentence leaves the least of the text to "{*}". Letter case and punctuation do not count.
    SpeechRecognitionResult Match(const QString& text) const;

    QString Name;
    QString AppName;
    std::vector<Command> Commands;
    QHash<QString, QStringList> PhraseLists;
};

} // namespace Pevra
