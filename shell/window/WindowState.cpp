#include "WindowState.h"

#include "files/DurableSave.h"
#include "shell/SettingsStore.h"
#include "shell/runtime/RuntimeRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <memory>

using namespace shell::runtime;

namespace shell::window {

namespace {

constexpr const char *kPosition = "MainWindow/geometry";
constexpr const char *kFolder = "Files/lastFolder";
constexpr const char *kAddress = "Port/address";

// Only a plain file (or none yet): opening anything else could block.
std::unique_ptr<QSettings> openFile()
{
    const QString path = QString::fromStdString(WindowStateFile());
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// QSettings writes a new file and renames it over the old one; the rename
// lasts once the folder is synced.
void keep(QSettings &file, const char *key, const QVariant &value)
{
    file.setValue(key, value);
    file.sync();
    if (file.status() == QSettings::NoError)
        files::SyncFolderOf(WindowStateFile());
}

} // namespace

std::string WindowStateFile()
{
    const QFileInfo settings(QString::fromStdString(SettingsKeyPath()));
    return settings.dir().filePath("QuillspanWindow.ini").toStdString();
}

void RestoreWindowPosition(int panel)
{
    QWidget *w = shell::runtime::detail::panelWidget(panel);
    const auto file = openFile();
    if (w && file)
        w->restoreGeometry(file->value(kPosition).toByteArray());
}

void SaveWindowPosition(int panel)
{
    QWidget *w = shell::runtime::detail::panelWidget(panel);
    const auto file = openFile();
    if (w && file)
        keep(*file, kPosition, w->saveGeometry());
}

std::string LastFolder()
{
    const auto file = openFile();
    return file ? file->value(kFolder).toString().toStdString() : std::string();
}

void RememberFolderOf(const std::string &filePath)
{
    const auto file = openFile();
    if (file)
        keep(*file, kFolder, QFileInfo(QString::fromStdString(filePath)).absolutePath());
}

std::string RememberedPortAddress()
{
    const auto file = openFile();
    return file ? file->value(kAddress).toByteArray().toStdString() : std::string();
}

void RememberPortAddress(const std::string &address)
{
    const auto file = openFile();
    if (file)
        file->setValue(kAddress, QByteArray::fromStdString(address));
}

} // namespace shell::window
