#pragma once

#include "VoiceCommandSet.h"

/// The installed voice commands and their phrase lists, which are kept in the data folder.
namespace Pevra::VoiceCommandDefinitionManager {

/// Replaces the installed commands by those of the file; the phrase lists stay. Fails when it is no command file.
void InstallCommandDefinitions(const QString& path);

bool IsInstalled(const QString& commandSet);

/// Fails when the list cannot be stored.
void SetPhraseList(const QString& commandSet, const QString& label, const QStringList& phrases);

/// Matches a sentence that a speech tool has recognised against the installed commands.
SpeechRecognitionResult Recognize(const QString& text);

} // namespace Pevra::VoiceCommandDefinitionManager
