/*
 * Keeps one command file and a folder of phrase lists under the data folder, and reads them back
 * from disk on each query, so nothing is cached between calls. Recognize joins the two: it parses
 * the sets, fills each one's phrase lists from that set's folder, and lets the sets try the text
 * in file order.
 */
#include "VoiceCommandDefinitionManager.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Toolkit/Exception.h"

#include <QDir>

namespace Pevra {

namespace {

QString CommandsPath()
{
    return AppFolders::Data() + "/voice-commands.xml";
}

/// Holds one file for each phrase list, with a phrase on each line.
QDir PhraseFolder(const QString& commandSet)
{
    return Files::MakePrivateFolder(AppFolders::Data() + "/voice-phrases/" + commandSet);
}

std::vector<VoiceCommandSet> InstalledSets()
{
    const auto xml = Files::Read(CommandsPath());
    return xml ? VoiceCommandSet::Parse(*xml) : std::vector<VoiceCommandSet>();
}

} // namespace

void VoiceCommandDefinitionManager::InstallCommandDefinitions(const QString& path)
{
    // An unreadable file is treated as empty text. Parsing comes before the write, so a malformed
    // file, or one without a command set, leaves the installed commands as they were.
    const auto xml = Files::Read(path).value_or("");
    if (VoiceCommandSet::Parse(xml).empty())
        throw Exception("The voice command file has no commands");
    if (Files::Read(CommandsPath()) != xml)
        Files::Replace(CommandsPath(), xml);
}

bool VoiceCommandDefinitionManager::IsInstalled(const QString& commandSet)
{
    return std::ranges::count(InstalledSets(), commandSet, &VoiceCommandSet::Name) > 0;
}

void VoiceCommandDefinitionManager::SetPhraseList(const QString& commandSet, const QString& label,
                                                  const QStringList& phrases)
{
    QByteArray lines;
    // simplified() turns line breaks inside a phrase into blanks, which keeps the phrase on one
    // line for Recognize to split.
    for (const auto& phrase : phrases)
        lines += phrase.simplified().toUtf8() + '\n';
    Files::Replace(PhraseFolder(commandSet).filePath(label), lines);
}

SpeechRecognitionResult VoiceCommandDefinitionManager::Recognize(const QString& text)
{
    for (auto& set : InstalledSets()) {
        // The file's name is the label that "{label}" looks up. The final line break yields one
        // empty phrase, which PatternOf drops.
        for (const auto& list : PhraseFolder(set.Name).entryInfoList(QDir::Files))
            set.PhraseLists[list.fileName()] = QString::fromUtf8(Files::Read(list.filePath()).value_or("")).split('\n');
        // The first set that yields a command wins, even if a later set would leave less to "{*}".
        if (auto result = set.Match(text); !result.RulePath.isEmpty())
            return result;
    }
    return {.Text = text};
}

} // namespace Pevra
