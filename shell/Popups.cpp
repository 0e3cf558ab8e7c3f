// Modal popups, all through one seam that a responder (tests, tools) can
// answer instead of the screen.
#include "Runtime.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace shell {

namespace {
// The static is made on first use and handed out by reference, so SetPopupResponder assigns
// through the same object that answer() tests. It starts empty, which means the screen answers.
PopupResponder &responder()
{
    static PopupResponder r;
    return r;
}

// With no screen to show a modal dialog on, nobody could ever close it:
// say what it would have said and take the safe answer.
bool headless()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") ||
           QGuiApplication::platformName() == QLatin1String("minimal");
}

// For file popups call.message holds the extension with its dot, not a text: ".pdf" gives the
// filter "PDF documents (*.pdf)", and any other extension is labelled as a configuration file.
int fileDialog(const PopupCall &call)
{
    const QString kind = call.message == ".pdf" ? "PDF documents" : "Configuration files";
    const QString filter = QString("%1 (*%2)").arg(kind, QString::fromStdString(call.message));
    QString chosen = call.forSaving
                         ? QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(call.title),
                                                        QString(), filter)
                         : QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(call.title),
                                                        QString(), filter);
    // An empty name means the user cancelled; *call.path is left as it was.
    if (chosen.isEmpty())
        return VAL_NO_FILE_SELECTED;
    const QString extension = QString::fromStdString(call.message);
    // Only a name to save under is completed: "run1" becomes "run1.pdf", while "run1.PDF" stays
    // because case is ignored. The existence test below must follow this step, so that its result
    // is about the path handed back.
    if (call.forSaving && !chosen.endsWith(extension, Qt::CaseInsensitive))
        chosen += extension;
    *call.path = QFileInfo(chosen).absoluteFilePath().toStdString();
    return QFileInfo::exists(chosen) ? VAL_EXISTING_FILE_SELECTED : VAL_NEW_FILE_SELECTED;
}

int answer(const PopupCall &call)
{
    // The responder comes before the headless test and before any widget is made. Its number is
    // returned as it is, and for a file popup it has to fill *call.path itself.
    if (responder())
        return responder()(call);
    if (headless()) {
        std::fprintf(stderr, "quillspan popup [%s] %s\n", call.title.c_str(), call.message.c_str());
        return 0;
    }
    if (call.kind == PopupCall::FileSelect)
        return fileDialog(call);
    const QMessageBox::Icon icon = call.kind == PopupCall::Confirm ? QMessageBox::Question
                                   : call.title == "ERROR"        ? QMessageBox::Warning
                                                                  : QMessageBox::Information;
    // Only a Confirm call gets Yes and No; a message has just OK, so its result carries nothing.
    QMessageBox box(icon,
                    QString::fromStdString(call.title), QString::fromStdString(call.message),
                    call.kind == PopupCall::Confirm ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setAccessibleDescription(call.kind == PopupCall::Confirm ? "CONFIRM_POPUP" : "MESSAGE_POPUP");
    const int button = box.exec();
    // Whatever is not Yes counts as no, including closing the box.
    return call.kind == PopupCall::Confirm ? (button == QMessageBox::Yes ? 1 : 0) : 0;
}
} // namespace

// Replaces the responder set before; an empty one brings the dialogs back.
void SetPopupResponder(PopupResponder r)
{
    responder() = std::move(r);
}

int MessagePopup(const std::string &title, const std::string &message)
{
    answer({PopupCall::Message, title, message});
    return 0;
}

int ConfirmPopup(const std::string &title, const std::string &message)
{
    // A responder may answer with any non-zero number, so the result is brought down to 1 or 0
    // here.
    return answer({PopupCall::Confirm, title, message}) ? 1 : 0;
}

int FileSelectPopup(const std::string &extension, const std::string &title, bool forSaving, std::string *path)
{
    std::string chosen;
    // The path goes into a local first, and *path changes only for the two results that mean a
    // file was chosen. After a cancel the caller still has its old path.
    const int result = answer({PopupCall::FileSelect, title, extension, &chosen, forSaving});
    if (result == VAL_EXISTING_FILE_SELECTED || result == VAL_NEW_FILE_SELECTED)
        *path = chosen;
    return result;
}

} // namespace shell
