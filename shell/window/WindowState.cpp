// SPDX-License-Identifier: MIT
#include "WindowState.h"

#include "files/DurableSave.h"
#include "shell/SettingsStore.h"
#include "shell/runtime/RuntimeRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace shell::runtime;

namespace shell::window {

namespace {

constexpr const char *kPosition = "MainWindow/position";
constexpr const char *kSize = "MainWindow/size";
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

QScreen *screenShowing(const QPoint &point)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(point))
            return screen;
    return nullptr;
}

// The title bar the window manager adds is not known before the window is
// shown; the style's guess keeps the bottom of the window on the screen.
int titleBarGuess(const QWidget *w)
{
    return w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
}

// No larger than the screen: a larger window would put the status line and
// Done below its edge.  The pages scroll instead.
void fitInto(QWidget *w, const QSize &wanted, const QRect &available)
{
    w->resize(wanted.boundedTo(available.size() - QSize(0, titleBarGuess(w))).expandedTo(w->minimumSizeHint()));
}

// Where a frame stands nearest to `frame` with all of it on `available`
// (it fits: fitInto made it no larger).  A place kept from a larger screen,
// or from another scale, would leave the right edge, the status line and
// Done beyond the edge.
QPoint wholeOn(const QRect &frame, const QRect &available)
{
    const auto within = [](int at, int length, int first, int room) {
        return std::max(first, std::min(at, first + room - length));
    };
    return {within(frame.x(), frame.width(), available.x(), available.width()),
            within(frame.y(), frame.height(), available.y(), available.height())};
}

void relayout(QWidget *w)
{
    for (QTabWidget *tabs : w->findChildren<QTabWidget *>())
        tabs->updateGeometry(); // its hidden pages tell it nothing themselves
    if (QLayout *layout = w->layout())
        layout->invalidate();
}

// The size at which every page shows whole in the language loaded (German
// words are longer than English ones): each page's scrolling area made to
// hold all its content for a moment, and the window's layout asked.
QSize pagesNeed(QWidget *w)
{
    std::vector<std::pair<QScrollArea *, QSize>> kept;
    for (QScrollArea *area : w->findChildren<QScrollArea *>()) {
        const QWidget *content = area->widget();
        if (!content)
            continue;
        kept.emplace_back(area, area->minimumSize());
        const int frames = 2 * area->frameWidth();
        QSize whole = content->minimumSizeHint();
        if (content->hasHeightForWidth()) // its wrapping labels at their narrowest
            whole.setHeight(std::max(whole.height(), content->heightForWidth(whole.width())));
        area->setMinimumSize(whole + QSize(frames, frames));
    }
    relayout(w);
    QSize need = w->minimumSizeHint();
    // Wrapping texts (a note, the status line) take more lines the narrower
    // the window: their height at the width the window will have.
    if (const QLayout *layout = w->layout(); layout && layout->hasHeightForWidth())
        need.setHeight(std::max(need.height(), layout->totalHeightForWidth(std::max(need.width(), w->width()))));
    for (const auto &[area, size] : kept)
        area->setMinimumSize(size);
    relayout(w);
    return need;
}

// The window definition's size, larger where the pages need it; a window cut
// to the screen's height scrolls its pages, and their scroll bar takes room
// from the width.
void fitToPages(QWidget *w, const QRect &available)
{
    const QSize need = pagesNeed(w);
    QSize wanted = w->size().expandedTo(need);
    if (need.height() > available.height() - titleBarGuess(w))
        wanted.rwidth() = std::max(wanted.width(), need.width() + w->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    fitInto(w, wanted, available);
}

void centreOn(QWidget *w, const QRect &available)
{
    fitToPages(w, available);
    const QSize frame = w->size() + QSize(0, titleBarGuess(w));
    w->move(available.x() + (available.width() - frame.width()) / 2,
            available.y() + (available.height() - frame.height()) / 2);
}

} // namespace

std::string WindowStateFile()
{
    const QFileInfo settings(QString::fromStdString(SettingsKeyPath()));
    return settings.dir().filePath("QuillspanWindow.ini").toStdString();
}

void PlaceMainWindow(int panel)
{
    QWidget *w = shell::runtime::detail::panelWidget(panel);
    if (!w)
        return;
    const auto file = openFile();
    const QPoint position = file ? file->value(kPosition).toPoint() : QPoint();
    const QSize size = file ? file->value(kSize).toSize() : QSize();
    // The title bar must be on a screen that is present, or the window
    // could not be dragged back: a screen unplugged since, a smaller one.
    const QPoint titleBar = position + QPoint(size.width() / 2, titleBarGuess(w) / 2);
    QScreen *screen = file && file->contains(kPosition) && size.isValid() ? screenShowing(titleBar) : nullptr;
    if (!screen) {
        QScreen *primary = QGuiApplication::primaryScreen();
        if (primary)
            centreOn(w, primary->availableGeometry());
        return;
    }
    const QRect available = screen->availableGeometry();
    fitInto(w, size, available);
    w->move(wholeOn(QRect(position, w->size() + QSize(0, titleBarGuess(w))), available));
}

void SaveWindowPosition(int panel)
{
    QWidget *w = shell::runtime::detail::panelWidget(panel);
    const auto file = openFile();
    if (!w || !file || !w->isVisible())
        return;
    file->setValue(kSize, w->size());
    keep(*file, kPosition, w->pos());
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
