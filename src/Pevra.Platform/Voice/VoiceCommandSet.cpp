/*
 * Reads command sets from XML and matches spoken text against them with regular expressions. Text
 * and sentences both pass through Words, so they are compared as lower-case words that each carry
 * a leading blank. Match removes the application's name, builds a pattern for each sentence from
 * the set's current phrase lists, and picks the sentence with the shortest "{*}" part.
 */
#include "VoiceCommandSet.h"

#include "Pevra.Toolkit/Exception.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace Pevra {

namespace {

/// The words of the text in lower case, each after one blank.
QString Words(const QString& text)
{
    // Letters, combining marks and digits make up words; everything else separates them. "Turn on,
    // please!" becomes " turn on please".
    static const QRegularExpression word(R"([\p{L}\p{M}\p{N}]+)");
    QString words;
    for (const auto& match : word.globalMatch(text.toLower()))
        words += ' ' + match.captured();
    return words;
}

/// A pattern for Words; its only capture is what "{*}" stands for. Words hold nothing that needs escaping.
QRegularExpression PatternOf(const QString& sentence, const QHash<QString, QStringList>& phraseLists)
{
    // Splits a sentence into "[...]", "{...}" and plain stretches. "show [the] {room}" gives "
    // show", "(?: the)?" and a group of the room phrases.
    static const QRegularExpression part(R"(\[([^\]]*)\]|\{([^}]*)\}|[^\[{]+)");
    QString pattern;
    for (const auto& match : part.globalMatch(sentence)) {
        if (match.hasCaptured(1)) {
            pattern += "(?:" + Words(match.captured(1)) + ")?";
        } else if (match.captured(2) == "*") {
            pattern += "( .+)";
        } else if (match.hasCaptured(2)) {
            // The alternative that always fails keeps an unknown or empty list from matching
            // nothing at all, as an empty group would. Phrases without words are removed for the
            // same reason.
            QStringList phrases{"(*FAIL)"};
            for (const auto& phrase : phraseLists[match.captured(2)])
                phrases << Words(phrase);
            phrases.removeAll({});
            pattern += "(?:" + phrases.join('|') + ')';
        } else {
            pattern += Words(match.captured());
        }
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

std::vector<VoiceCommandSet> VoiceCommandSet::Parse(const QByteArray& xml)
{
    std::vector<VoiceCommandSet> sets;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.attributes().value("Name").toString();
        // Elements that come before the first CommandSet are skipped, because there is no set to
        // hold them.
        if (reader.name() == u"CommandSet")
            sets.push_back({.Name = name});
        else if (sets.empty())
            continue;
        else if (reader.name() == u"AppName")
            sets.back().AppName = reader.readElementText();
        else if (reader.name() == u"Command")
            sets.back().Commands.push_back({.Name = name});
        else if (reader.name() == u"ListenFor" && !sets.back().Commands.empty())
            sets.back().Commands.back().Sentences << reader.readElementText();
    }
    if (reader.hasError())
        throw Exception("The voice command file is not valid: " + reader.errorString());
    return sets;
}

SpeechRecognitionResult VoiceCommandSet::Match(const QString& text) const
{
    // With the name "Pevra", " open the door in my pevra" becomes " open the door". The lookahead
    // leaves longer words such as "pevras" alone. An empty name must skip this step, or the
    // pattern would remove a bare " on" or " in".
    const QRegularExpression appName("(?: (?:on|in|with)(?: my| the)?)?" + Words(AppName) + "(?= |$)");
    const auto words = AppName.isEmpty() ? Words(text) : Words(text).remove(appName);

    SpeechRecognitionResult result{.Text = text};
    // For " play some jazz" (15 characters), "play {*}" captures 10 and "play some {*}" captures
    // 5, so the second wins. The comparison is strict: the earlier sentence wins a tie, and a lone
    // "{*}" that takes all the text matches no command.
    auto leastUnknown = words.size();
    for (const auto& command : Commands) {
        for (const auto& sentence : command.Sentences) {
            const auto match = PatternOf(sentence, PhraseLists).match(words);
            if (match.hasMatch() && match.capturedLength(1) < leastUnknown) {
                leastUnknown = match.capturedLength(1);
                result.RulePath = {command.Name};
            }
        }
    }
    return result;
}

} // namespace Pevra
