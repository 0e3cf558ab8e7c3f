#include "SettingsStore.h"

#include "files/DurableSave.h"
#include "files/UserData.h"
#include "texts/CoreReasonTexts.h"

#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

namespace shell {

namespace {

// Five values take about 60 bytes; a hand-edited file with comments a few
// hundred.  Anything beyond this is not the program's settings.
constexpr long long kLargestKey = 64 * 1024;

std::unique_ptr<QSettings> openKey()
{
    return std::make_unique<QSettings>(QString::fromStdString(SettingsKeyPath()), QSettings::IniFormat);
}

// Whether QSettings may read the file: checked first, since QSettings would
// wait on a FIFO for good and read a huge file whole.
int keyState()
{
    struct stat file {};
    if (::stat(SettingsKeyPath().c_str(), &file) != 0)
        return errno == ENOENT ? kKeyMissing : kKeyUnreadable;
    if (!S_ISREG(file.st_mode))
        return kKeyUnreadable;
    if (file.st_size > kLargestKey)
        return kKeyTooLarge;
    if (!QFileInfo(QString::fromStdString(SettingsKeyPath())).isReadable())
        return kKeyUnreadable;
    return 0;
}

// The same before a write, which reads the file first; a missing file is
// made.
int writableState()
{
    switch (const int state = keyState()) {
    case 0:
    case kKeyMissing: return 0;
    case kKeyTooLarge: return state;
    default: return kKeyNotWritable;
    }
}

} // namespace

std::string SettingsKeyPath()
{
    const QByteArray named = qgetenv("QUILLSPAN_SETTINGS");
    if (!named.isEmpty())
        return named.toStdString();
    // Where QSettings keeps a user's INI file, but never under a relative
    // $XDG_CONFIG_HOME, which QSettings would take as it is.
    return files::UserConfigPath("Velmar/Quillspan.ini");
}

int RegQueryInfoOnKey(int *valueCount)
{
    if (const int state = keyState(); state < 0)
        return state;
    const auto key = openKey();
    if (key->status() == QSettings::FormatError)
        return kKeyNotParsable;
    if (key->status() == QSettings::AccessError)
        return kKeyUnreadable;
    *valueCount = static_cast<int>(key->childKeys().size());
    return 0;
}

int RegReadULong(const char *name, std::uint32_t *value)
{
    if (const int state = keyState(); state < 0)
        return state;
    const auto key = openKey();
    if (key->status() != QSettings::NoError)
        return kKeyNotParsable;
    const QVariant stored = key->value(name);
    if (!stored.isValid())
        return kValueMissing;
    // Whatever the file says, only a whole number that fits 32 bits counts.
    bool ok = false;
    const qlonglong number = stored.toString().trimmed().toLongLong(&ok);
    if (stored.userType() == QMetaType::QStringList || !ok || number < -2147483648LL || number > 4294967295LL)
        return kValueWrongKind;
    *value = static_cast<std::uint32_t>(number);
    return 0;
}

namespace {
int writeValue(const char *name, qlonglong value)
{
    if (const int state = writableState(); state < 0)
        return state;
    const auto key = openKey();
    if (key->status() == QSettings::FormatError)
        return kKeyNotParsable;
    key->setValue(name, QVariant::fromValue<qlonglong>(value));
    key->sync(); // a new file renamed over the old one
    if (key->status() != QSettings::NoError)
        return kKeyNotWritable;
    files::SyncFolderOf(SettingsKeyPath());
    return 0;
}
} // namespace

int RegWriteULong(const char *name, std::uint32_t value)
{
    return writeValue(name, value);
}

int RegWriteLong(const char *name, std::int32_t value)
{
    return writeValue(name, value);
}

std::string GetGeneralErrorString(int code)
{
    const std::string where = SettingsKeyPath();
    switch (code) {
    case kKeyMissing: return texts::Tr(texts::kStoreMissing, {where});
    case kKeyUnreadable: return texts::Tr(texts::kStoreUnreadable, {where});
    case kKeyNotParsable: return texts::Tr(texts::kStoreDamaged, {where});
    case kKeyNotWritable: return texts::Tr(texts::kStoreNotWritable, {where});
    case kValueMissing: return texts::Tr(texts::kStoreValueMissing);
    case kValueWrongKind: return texts::Tr(texts::kStoreWrongKind);
    case kKeyTooLarge: return texts::Tr(texts::kStoreTooLarge, {where});
    default: return texts::Tr(texts::kStoreOtherError, {std::to_string(code)});
    }
}

} // namespace shell
