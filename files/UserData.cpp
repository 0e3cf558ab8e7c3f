#include "UserData.h"

#include <QStandardPaths>

namespace files {

std::string UserDataPath(const std::string &fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Quillspan/";
    return (folder + QString::fromStdString(fileName)).toStdString();
}

} // namespace files
