// SPDX-License-Identifier: MIT
#include "SettingsStore.h"

#include "files/DurableSave.h"
#include "files/PlainFile.h"
#include "files/UserData.h"
#include "texts/CoreReasonTexts.h"

#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <memory>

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
StoreResult keyState()
{
    files::FileFacts file;
    if (!files::FactsOfPath(SettingsKeyPath(), true, &file))
        return errno == ENOENT ? StoreResult::KeyMissing : StoreResult::KeyUnreadable;
    if (!file.plain)
        return StoreResult::KeyUnreadable;
    if (file.size > kLargestKey)
        return StoreResult::KeyTooLarge;
    if (!QFileInfo(QString::fromStdString(SettingsKeyPath())).isReadable())
        return StoreResult::KeyUnreadable;
    return StoreResult::Ok;
}

// The same before a write, which reads the file first; a missing file is
// made.
StoreResult writableState()
{
    switch (const StoreResult state = keyState()) {
    case StoreResult::Ok:
    case StoreResult::KeyMissing: return StoreResult::Ok;
    case StoreResult::KeyTooLarge: return state;
    default: return StoreResult::KeyNotWritable;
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

StoreResult CountStoredValues(int *valueCount)
{
    if (const StoreResult state = keyState(); state != StoreResult::Ok)
        return state;
    const auto key = openKey();
    if (key->status() == QSettings::FormatError)
        return StoreResult::KeyNotParsable;
    if (key->status() == QSettings::AccessError)
        return StoreResult::KeyUnreadable;
    *valueCount = static_cast<int>(key->childKeys().size());
    return StoreResult::Ok;
}

StoreResult ReadStoredValue(const char *name, std::uint32_t *value)
{
    if (const StoreResult state = keyState(); state != StoreResult::Ok)
        return state;
    const auto key = openKey();
    if (key->status() != QSettings::NoError)
        return StoreResult::KeyNotParsable;
    const QVariant stored = key->value(name);
    if (!stored.isValid())
        return StoreResult::ValueMissing;
    // Whatever the file says, only a whole number that fits 32 bits counts.
    bool ok = false;
    const qlonglong number = stored.toString().trimmed().toLongLong(&ok);
    if (stored.userType() == QMetaType::QStringList || !ok || number < -2147483648LL || number > 4294967295LL)
        return StoreResult::ValueWrongKind;
    *value = static_cast<std::uint32_t>(number);
    return StoreResult::Ok;
}

namespace {
StoreResult writeValue(const char *name, qlonglong value)
{
    if (const StoreResult state = writableState(); state != StoreResult::Ok)
        return state;
    const auto key = openKey();
    if (key->status() == QSettings::FormatError)
        return StoreResult::KeyNotParsable;
    key->setValue(name, QVariant::fromValue<qlonglong>(value));
    key->sync(); // a new file renamed over the old one
    if (key->status() != QSettings::NoError)
        return StoreResult::KeyNotWritable;
    files::SyncFolderOf(SettingsKeyPath());
    return StoreResult::Ok;
}
} // namespace

StoreResult WriteStoredValue(const char *name, std::uint32_t value)
{
    return writeValue(name, value);
}

StoreResult WriteStoredSignedValue(const char *name, std::int32_t value)
{
    return writeValue(name, value);
}

std::string StoreResultText(StoreResult result)
{
    const std::string where = SettingsKeyPath();
    switch (result) {
    case StoreResult::Ok: return {};
    case StoreResult::KeyMissing: return texts::Tr(texts::kStoreMissing, {where});
    case StoreResult::KeyUnreadable: return texts::Tr(texts::kStoreUnreadable, {where});
    case StoreResult::KeyNotParsable: return texts::Tr(texts::kStoreDamaged, {where});
    case StoreResult::KeyNotWritable: return texts::Tr(texts::kStoreNotWritable, {where});
    case StoreResult::ValueMissing: return texts::Tr(texts::kStoreValueMissing);
    case StoreResult::ValueWrongKind: return texts::Tr(texts::kStoreWrongKind);
    case StoreResult::KeyTooLarge: return texts::Tr(texts::kStoreTooLarge, {where});
    }
    return {};
}

} // namespace shell
