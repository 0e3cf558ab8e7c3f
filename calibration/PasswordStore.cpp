#include "PasswordStore.h"

#include "PasswordHash.h"

#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace calibration {

namespace {
// The hash of the meter maker's factory password, with its salt.
const char *const kFactoryRecord =
    "pbkdf2-sha256$60000$be4d3c83211f6ea87a904a4d3bb83199$"
    "d6b594096b32452e3b0a17fe6212ca2ba41eb607fc9697b2d959bc18b5e9ed7e";
const char *const kKey = "Calibration/Password";
} // namespace

std::string PasswordFilePath()
{
    const QByteArray named = qgetenv("QUILLSPAN_CALIBRATION_FILE");
    if (!named.isEmpty())
        return named.toStdString();
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, "Velmar", "QuillspanCalibration")
        .fileName()
        .toStdString();
}

std::string CalibrationPasswordRecord()
{
    const QString path = QString::fromStdString(PasswordFilePath());
    if (!QFileInfo::exists(path))
        return kFactoryRecord;
    QSettings file(path, QSettings::IniFormat);
    if (!file.contains(kKey))
        return kFactoryRecord;
    const std::string record = file.value(kKey).toString().toStdString();
    if (!IsPasswordRecord(record)) {
        std::fprintf(stderr, "quillspan: the calibration password in %s is damaged; no password is accepted\n",
                     qPrintable(path));
        return {};
    }
    return record;
}

bool StorePasswordRecord(const std::string &path, const std::string &record, std::string *error)
{
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    file.setValue(kKey, QString::fromStdString(record));
    file.sync();
    if (file.status() != QSettings::NoError) {
        if (error)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace calibration
