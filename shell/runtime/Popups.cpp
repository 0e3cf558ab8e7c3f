// SPDX-License-Identifier: MIT
// Modal popups, all through one seam that a responder (tests, tools) can
// answer instead of the screen.
#include "AccessibleWords.h"
#include "PopupDialogs.h"
#include "RuntimeRegistry.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>
#include <memory>

namespace shell::runtime {

namespace {
PopupResponder &responder()
{
    static PopupResponder r;
    return r;
}

QPointer<QWidget> &owner()
{
    static QPointer<QWidget> w;
    return w;
}

// With no screen to show a modal dialog on, nobody could ever close it:
// say what it would have said and take the safe answer.
bool headless()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") ||
           QGuiApplication::platformName() == QLatin1String("minimal");
}

QString filterFor(const QString &extension)
{
    const char *kind = extension == ".pdf" ? QT_TRANSLATE_NOOP("FileDialog", "PDF documents")
                                           : QT_TRANSLATE_NOOP("FileDialog", "Configuration files");
    return QString("%1 (*%2)").arg(QCoreApplication::translate("FileDialog", kind), extension);
}

// A save dialog whose names always end in the extension: the dialog's
// default suffix covers a name without one ("keep"), and a name with another
// ("keep.v2") gets it added here, both before the dialog looks for a file
// of that name to ask about.
class ConfigFileDialog : public QFileDialog {
public:
    ConfigFileDialog(QWidget *parent, const QString &title, const QString &directory, const QString &extension)
        : QFileDialog(parent, title, directory, filterFor(extension)), extension_(extension)
    {}

    void accept() override
    {
        auto *name = findChild<QLineEdit *>("fileNameEdit");
        const QString typed = name ? name->text().trimmed() : QString();
        if (acceptMode() == AcceptSave && typed.contains('.') && !typed.endsWith(extension_, Qt::CaseInsensitive) &&
            !QFileInfo(directory().filePath(typed)).isDir())
            name->setText(typed + extension_);
        QFileDialog::accept();
    }

private:
    QString extension_;
};

int fileDialog(const PopupCall &call)
{
    const std::unique_ptr<QFileDialog> dialog(NewFileDialog(call));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return VAL_NO_FILE_SELECTED;
    const QString chosen = dialog->selectedFiles().front();
    *call.path = QFileInfo(chosen).absoluteFilePath().toStdString();
    return QFileInfo::exists(chosen) ? VAL_EXISTING_FILE_SELECTED : VAL_NEW_FILE_SELECTED;
}

int answer(const PopupCall &call)
{
    if (responder())
        return responder()(call);
    if (headless()) {
        std::fprintf(stderr, "quillspan popup [%s] %s\n", call.title.c_str(), call.message.c_str());
        return 0;
    }
    if (call.kind == PopupCall::FileSelect)
        return fileDialog(call);
    const std::unique_ptr<QMessageBox> box(NewPopupBox(call));
    const int button = box->exec();
    return call.kind == PopupCall::Confirm ? (button == QMessageBox::Yes ? 1 : 0) : 0;
}
} // namespace

void SetPopupResponder(PopupResponder r)
{
    responder() = std::move(r);
}

void SetPopupOwner(int panel)
{
    owner() = detail::panelWidget(panel);
}

QWidget *PopupParent()
{
    if (owner() && owner()->isVisible())
        return owner();
    return QApplication::activeWindow();
}

QMessageBox *NewPopupBox(const PopupCall &call)
{
    const bool confirm = call.kind == PopupCall::Confirm;
    const QMessageBox::Icon icon = confirm                 ? QMessageBox::Question
                                   : call.title == "ERROR" ? QMessageBox::Warning
                                                           : QMessageBox::Information;
    auto *box = new QMessageBox(icon, QString::fromStdString(call.title), QString::fromStdString(call.message),
                                confirm ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, PopupParent());
    // A screen reader reads the whole message, not only the title.
    box->setAccessibleName(QString::fromStdString(call.title));
    box->setAccessibleDescription(
        detail::popupDescription(confirm ? "CONFIRM_POPUP" : "MESSAGE_POPUP", QString::fromStdString(call.message)));
    if (confirm) {
        // Every confirmation changes the meter: Enter or Escape must not.
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
    }
    return box;
}

QFileDialog *NewFileDialog(const PopupCall &call)
{
    const QString extension = QString::fromStdString(call.message);
    auto *dialog = new ConfigFileDialog(PopupParent(), QString::fromStdString(call.title),
                                        QString::fromStdString(call.directory), extension);
    // The desktop's own dialog may check a typed name before the extension
    // is added; this one adds it first, then asks before replacing a file.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(call.forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(call.forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setDefaultSuffix(extension.startsWith('.') ? extension.mid(1) : extension);
    return dialog;
}

int MessagePopup(const std::string &title, const std::string &message)
{
    answer({PopupCall::Message, title, message, nullptr, false, {}});
    return 0;
}

int ConfirmPopup(const std::string &title, const std::string &message)
{
    return answer({PopupCall::Confirm, title, message, nullptr, false, {}}) ? 1 : 0;
}

int FileSelectPopup(const std::string &extension, const std::string &title, bool forSaving, std::string *path,
                    const std::string &directory)
{
    std::string chosen;
    const int result = answer({PopupCall::FileSelect, title, extension, &chosen, forSaving, directory});
    if (result == VAL_EXISTING_FILE_SELECTED || result == VAL_NEW_FILE_SELECTED)
        *path = chosen;
    return result;
}

} // namespace shell::runtime
