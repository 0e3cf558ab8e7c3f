// SPDX-License-Identifier: MIT
// Files dropped on a panel, handed to the panel's drop callback.
#include "CallbackDepth.h"
#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <vector>

namespace shell::runtime {

namespace {

struct DropTarget {
    QPointer<QWidget> panel;
    QString extension;
    std::function<void(const std::string &path)> fn;
};

// The one local file the drag carries when its name ends in `extension`;
// empty for several files, remote ones or other names.
QString droppedFile(const QMimeData *data, const QString &extension)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
        return {};
    const QString path = data->urls()[0].toLocalFile();
    return path.endsWith(extension, Qt::CaseInsensitive) ? QFileInfo(path).absoluteFilePath() : QString();
}

// Watches the whole application so that a drop on a child that takes drops
// of its own (a text box) still reaches the panel's callback.
class DropFilter : public QObject {
public:
    using QObject::QObject;
    std::vector<DropTarget> targets;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        for (const DropTarget &t : targets) {
            if (!t.panel || (widget != t.panel && !t.panel->isAncestorOf(widget)))
                continue;
            auto *drop = static_cast<QDropEvent *>(event);
            const QString path = droppedFile(drop->mimeData(), t.extension);
            if (path.isEmpty() || !(drop->possibleActions() & Qt::CopyAction))
                return false;
            drop->setDropAction(Qt::CopyAction); // a move would delete the user's file
            drop->accept();
            if (type == QEvent::Drop) {
                // After the drop: the file manager is not kept waiting.
                QTimer::singleShot(0, qApp, [fn = t.fn, p = path.toStdString()] {
                    detail::InCallback running;
                    fn(p);
                });
            }
            return true;
        }
        return false;
    }
};

QPointer<DropFilter> filter;

} // namespace

int SetFileDropCallback(int panel, const std::string &extension, std::function<void(const std::string &path)> fn)
{
    QWidget *w = detail::panelWidget(panel);
    if (!w)
        return UIE_BAD_PANEL;
    if (!filter) {
        filter = new DropFilter(qApp);
        qApp->installEventFilter(filter);
    }
    std::erase_if(filter->targets, [w](const DropTarget &t) { return !t.panel || t.panel == w; });
    filter->targets.push_back({w, QString::fromStdString(extension), std::move(fn)});
    w->setAcceptDrops(true);
    return 0;
}

} // namespace shell::runtime
