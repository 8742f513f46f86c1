// The dialog in which the user picks the game's source, an installer file or a game folder: the
// desktop's own Qt file dialog, which can pick one kind or the other, taught to take either.
#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPushButton;

namespace kestrune {

// A non-native QFileDialog for one existing file or folder, without a type filter, with `message`
// above the files. Open takes the selected file or folder (double-clicking a folder still enters
// it); "Choose This Folder" takes the folder shown. Starts in `startFolder` when it exists.
class FileOrFolderDialog final : public QFileDialog {
    Q_OBJECT

public:
    FileOrFolderDialog(QWidget* parent, const QString& message, const QString& startFolder);

    // The chosen path once the dialog was accepted, in the local 8-bit form the file system uses
    // (so that names in any encoding survive); none when it was cancelled or is still open.
    std::optional<std::string> choice() const;

    QPushButton* chooseFolderButton() const { return chooseFolder_; }

    void accept() override;

private:
    void takeChoice(const QString& path);
    void showMessage(const QString& message);

    QPushButton* chooseFolder_ = nullptr;
    QString chosen_;
};

// Runs the dialog modally; none when the user cancels. Either way the parent's window is then
// made active again (by `activate`, Qt's own request when none is given; asked again for a few
// seconds until it is), and the control that had its focus has it back.
std::optional<std::string> chooseFileOrFolder(QWidget* parent, const QString& message,
    const QString& startFolder, const std::function<void(QWidget*)>& activate = {});

// The user's Downloads folder, or empty when it does not exist.
QString downloadsFolder();

}  // namespace kestrune
