#include "FileSavePicker.h"

#include "ApplicationView.h"
#include "MessageDialog.h"
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Exception.h"
#include "Resources.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>

namespace Pevra {

namespace {

/// One showing of the file dialog, which exists only as a markup type.
class SaveDialog : public QObject
{
    Q_OBJECT

public:
    SaveDialog(const FileSavePicker& picker, const QString& path)
    {
        auto* window = ApplicationView::Current().Window();
        QQmlComponent component(qmlEngine(window));
        // Qt's own dialog never asks before replacing a file, so no dialog does and we ask ourselves.
        component.setData("import QtQuick.Dialogs\n"
                          "FileDialog { fileMode: FileDialog.SaveFile; options: FileDialog.DontConfirmOverwrite }",
                          {});
        _dialog.reset(component.create());
        if (!_dialog)
            throw Exception(component.errorString());

        QQmlProperty::write(_dialog.get(), "parentWindow", QVariant::fromValue(window));
        _dialog->setProperty("title", Resources::Text("FileSavePicker_Title"));
        _dialog->setProperty("acceptLabel", Resources::Text("PevraCodeString_Save"));
        _dialog->setProperty("nameFilters", QStringList{Format("{0} (*{1})", picker.FileTypeLabel, picker.Extension)});
        _dialog->setProperty("defaultSuffix", picker.Extension);
        _dialog->setProperty("currentFolder", QUrl::fromLocalFile(QFileInfo(path).path()));
        _dialog->setProperty("selectedFile", QUrl::fromLocalFile(path));
        connect(_dialog.get(), SIGNAL(accepted()), this, SLOT(_accept()));
        connect(_dialog.get(), SIGNAL(rejected()), this, SLOT(_reject()));
        QMetaObject::invokeMethod(_dialog.get(), "open");
    }

    /// The path; empty when the dialog was cancelled.
    const Deferred<QString> Choice;

private:
    Q_SLOT void _accept()
    {
        // For a name that the user typed, Qt 6.4's own dialog answers a path without a scheme.
        const auto file = _dialog->property("selectedFile").toUrl();
        Choice.Resolve(file.isRelative() ? QUrl::fromPercentEncoding(file.toEncoded()) : file.toLocalFile());
    }

    Q_SLOT void _reject() { Choice.Resolve({}); }

    // Deleted later, since the choice is acted on while the dialog is still announcing it.
    QScopedPointer<QObject, QScopedPointerDeleteLater> _dialog;
};

Task<QString> Ask(FileSavePicker picker, QString path)
{
    const SaveDialog dialog(picker, path);
    const auto choice = co_await dialog.Choice.Wait();
    co_await NextTurn();
    co_return choice;
}

Task<std::optional<QString>> Pick(FileSavePicker picker)
{
    const QDir suggested(QStandardPaths::writableLocation(picker.SuggestedStartLocation));
    auto path = (suggested.exists() ? suggested : QDir::home()).filePath(picker.SuggestedFileName);
    while (true) {
        path = co_await Ask(picker, path);
        if (path.isEmpty())
            co_return std::nullopt;
        const QFileInfo file(path);
        if (!file.exists() || co_await Confirm(Resources::Text("FileSavePicker_Replace_question", file.fileName()),
                                               Resources::Text("FileSavePicker_Replace")))
            co_return path;
    }
}

} // namespace

Task<std::optional<QString>> FileSavePicker::PickSaveFile() const
{
    return Pick(*this);
}

} // namespace Pevra

#include "FileSavePicker.moc"
