// SPDX-License-Identifier: MIT
#include "UserData.h"

#include <QDir>

namespace files {

namespace {

// The folder a base-directory variable names, when it names one by an
// absolute path; else its default under the home folder.
QString baseFolder(const char *variable, const char *underHome)
{
    const QString named = qEnvironmentVariable(variable);
    if (!named.isEmpty() && QDir::isAbsolutePath(named))
        return QDir::cleanPath(named);
    return QDir::homePath() + "/" + underHome;
}

} // namespace

std::string UserDataPath(const std::string &fileName)
{
    return (baseFolder("XDG_DATA_HOME", ".local/share") + "/Quillspan/" + QString::fromStdString(fileName))
        .toStdString();
}

std::string UserConfigPath(const std::string &relativePath)
{
    return (baseFolder("XDG_CONFIG_HOME", ".config") + "/" + QString::fromStdString(relativePath)).toStdString();
}

} // namespace files
