#include "platform/source_chooser.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <vector>

namespace kestrune {

namespace {

// Qt's file dialog reads its history, last folder and layout from the user's "QtProject" settings
// (~/.config/QtProject.conf) when it opens and writes them back, creating the folder, when it goes
// away. This program keeps nothing between runs: user settings are pointed where no file can be
// made, so the dialog starts fresh every time and writes nowhere. Done before the dialog exists,
// since it reads them as it is made; nothing else in this program keeps settings.
QWidget* withoutStoredDialogState(QWidget* parent)
{
    static const bool pointedAway = [] {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    (void)pointedAway;
    return parent;
}

// Gives the window that opened a dialog its activation back, and the control that opened it the
// focus, once the dialog has closed. A window manager need not activate the window again by
// itself (while an accessibility client listens it often does not): keys would then act unseen.
// Asked again for a short while, until the window is active; nothing is moved once it has been,
// nor once another dialog has opened.
void returnFocusTo(const QPointer<QWidget>& opener, const std::function<void(QWidget*)>& activate)
{
    if (!opener) return;
    opener->setFocus(Qt::OtherFocusReason);
    auto settled = std::make_shared<bool>(false);
    const auto again = [opener, activate, settled] {
        if (*settled || !opener || !opener->isVisible()) return;
        if (QApplication::activeModalWidget()) {
            *settled = true;
        } else if (opener->window()->isActiveWindow()) {
            *settled = true;
            if (!opener->window()->focusWidget()) opener->setFocus(Qt::ActiveWindowFocusReason);
        } else {
            activate(opener);
        }
    };
    // After the loop has run once more: the dialog's window is gone from the window manager then.
    for (const int delay : {0, 100, 300, 700, 1500, 3000}) QTimer::singleShot(delay, opener, again);
}

void activateTheQtWay(QWidget* widget)
{
    widget->window()->raise();
    widget->window()->activateWindow();
}

}  // namespace

FileOrFolderDialog::FileOrFolderDialog(QWidget* parent, const QString& message, const QString& startFolder)
    : QFileDialog(withoutStoredDialogState(parent))
{
    // Only Qt's own dialog lets us take a folder from a file dialog; it still wears the desktop's
    // style, palette and icons.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setDirectory(!startFolder.isEmpty() && QFileInfo(startFolder).isDir() ? startFolder : QDir::homePath());

    chooseFolder_ = new QPushButton(tr("Choose This Folder"), this);
    chooseFolder_->setObjectName(QStringLiteral("chooseThisFolder"));
    chooseFolder_->setAutoDefault(false);
    connect(chooseFolder_, &QPushButton::clicked, this, [this] { takeChoice(directory().absolutePath()); });
    showMessage(message);
}

void FileOrFolderDialog::showMessage(const QString& message)
{
    auto* label = new QLabel(message, this);
    label->setObjectName(QStringLiteral("message"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);

    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* typeLabel = findChild<QWidget*>(QStringLiteral("fileTypeLabel"));
    auto* typeCombo = findChild<QWidget*>(QStringLiteral("fileTypeCombo"));
    if (!grid || !typeLabel || !typeCombo) {
        // A layout we do not know: the message goes into the title, the button beside Open.
        label->hide();
        setWindowTitle(message);
        if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
            buttons->addButton(chooseFolder_, QDialogButtonBox::ActionRole);
        return;
    }

    // Every item one row down, to make room for the message on top, like the Mac's open panel.
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Placed> items;
    while (grid->count() > 0) {
        Placed placed {};
        grid->getItemPosition(0, &placed.row, &placed.column, &placed.rowSpan, &placed.columnSpan);
        placed.item = grid->takeAt(0);
        items.push_back(placed);
    }
    const int columns = grid->columnCount();
    grid->addWidget(label, 0, 0, 1, columns);
    int typeRow = -1;
    for (const Placed& placed : items) {
        grid->addItem(placed.item, placed.row + 1, placed.column, placed.rowSpan, placed.columnSpan);
        if (placed.item->widget() == typeLabel) typeRow = placed.row + 1;
    }
    // No type filter: the row of file types holds the folder button instead.
    typeLabel->hide();
    typeCombo->hide();
    grid->addWidget(chooseFolder_, typeRow, 0, 1, 2, Qt::AlignLeft);
}

void FileOrFolderDialog::accept()
{
    chosen_.clear();
    // A selected folder is a choice here, not a place to go: double-clicking still goes there.
    const QStringList selected = selectedFiles();
    if (selected.size() == 1 && QFileInfo(selected.front()).isDir()) {
        takeChoice(selected.front());
        return;
    }
    QFileDialog::accept();
}

void FileOrFolderDialog::takeChoice(const QString& path)
{
    chosen_ = path;
    QDialog::accept();
}

std::optional<std::string> FileOrFolderDialog::choice() const
{
    if (result() != QDialog::Accepted || isVisible()) return std::nullopt;
    QString path = chosen_;
    if (path.isEmpty()) {
        const QStringList selected = selectedFiles();
        if (selected.size() != 1) return std::nullopt;
        path = selected.front();
    }
    return QFile::encodeName(path).toStdString();
}

std::optional<std::string> chooseFileOrFolder(QWidget* parent, const QString& message,
    const QString& startFolder, const std::function<void(QWidget*)>& activate)
{
    const QPointer<QWidget> opener = parent ? parent->window()->focusWidget() : nullptr;
    std::optional<std::string> chosen;
    {
        FileOrFolderDialog dialog(parent, message, startFolder);
        dialog.exec();
        chosen = dialog.choice();
    }
    returnFocusTo(opener, activate ? activate : activateTheQtWay);
    return chosen;
}

QString downloadsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

}  // namespace kestrune
