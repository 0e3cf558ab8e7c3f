// SPDX-License-Identifier: MIT
// Why the core refuses something (a settings file, a device server's
// address, the calibration password file, a broken history, a data file)
// and what it says of the ports.  Worded where
// they are shown: in the user's language on screen, in English (Say =
// English) where programs read them.
#pragma once

#include "UserTexts.h"

namespace texts {

// A .qsf file refused.
inline constexpr UserText kQsfValueAt{QT_TRANSLATE_NOOP("Quillspan", "value %1 (%2) on line %3")};
// QT_TRANSLATE_NOOP only marks the literal for Qt's extraction tool and yields its second
// argument, so the context "Quillspan" is not part of what is stored: a lookup has to name the
// same context, and the text must stay a plain literal. A translation is found by its English
// text, so rewording one here orphans its translations until they are redone. The largest
// single-precision number is about 3.4e38, so 1e39 is a value this reason fits.
inline constexpr UserText kQsfBeyondFloat{
    QT_TRANSLATE_NOOP("Quillspan", "%1 is %2, beyond any single-precision number")};
// The quotes show where the refused text starts and ends, so an empty piece or a stray blank can
// still be seen.
inline constexpr UserText kQsfNotNumber{QT_TRANSLATE_NOOP("Quillspan", "line %1: \"%2\" is not a number")};
// The count 17 is spelled out in this text and the next two, so a change in the number of values
// means changing all three and their translations.
inline constexpr UserText kQsfTooFew{QT_TRANSLATE_NOOP("Quillspan", "holds %1 of the 17 values")};
inline constexpr UserText kQsfTooMany{QT_TRANSLATE_NOOP("Quillspan", "holds %1 values, not 17")};
// Where commas part the values, a number written 1,5 reads as 1 and 5, so 17 numbers with one
// decimal comma count as 18. The hint points to that cause, which the bare count does not show.
inline constexpr UserText kQsfTooManyComma{
    QT_TRANSLATE_NOOP("Quillspan", "holds %1 values, not 17 (a decimal comma?)")};
// A cut inside the last number can leave a number that still reads well: 12.5 cut to 12 keeps the
// count at 17. The missing line end is then the only sign of it.
inline constexpr UserText kQsfNoLineEnd{
    QT_TRANSLATE_NOOP("Quillspan", "no line end after the last value: the file may be cut short")};
// "value 2 (units code) on line 2" "300" and why its slot cannot hold it.
inline constexpr UserText kQsfValueIs{QT_TRANSLATE_NOOP("Quillspan", "%1 is %2, %3")};
// Why a slot cannot hold a value: the file's reasons, and the fleet
// manifest's for a cell.
inline constexpr UserText kSlotNotFinite{QT_TRANSLATE_NOOP("Quillspan", "not a finite number")};
// A signed 32-bit integer ends at 2147483647, so 2147483648 is the first whole number above it
// that fits this reason.
inline constexpr UserText kSlotBeyondInt32{QT_TRANSLATE_NOOP("Quillspan", "beyond a 32-bit integer")};
// This completes kQsfValueIs as its %3, so its own limits have to be filled in first: with limits
// 0 and 9, the end reads "is 300, outside 0 to 9".
inline constexpr UserText kSlotOutside{QT_TRANSLATE_NOOP("Quillspan", "outside %1 to %2")};
inline constexpr UserText kQsfNotPlainFile{QT_TRANSLATE_NOOP("Quillspan", "not a plain file")};
// A whole clause with its own subject, for places where a reason stands alone after a colon;
// kQsfNotPlainFile is the bare form without one.
inline constexpr UserText kQsfItIsNotPlainFile{QT_TRANSLATE_NOOP("Quillspan", "it is not a plain file")};
inline constexpr UserText kCannotBeRead{QT_TRANSLATE_NOOP("Quillspan", "cannot be read: %1")};

// What a refused .qsf file calls the alarms' slots (the field table names
// the others as everywhere else).
inline constexpr UserText kQsfHighAlarm{QT_TRANSLATE_NOOP("Quillspan", "high alarm")};
inline constexpr UserText kQsfHighAlarmEnable{QT_TRANSLATE_NOOP("Quillspan", "high alarm enable")};
inline constexpr UserText kQsfLowAlarm{QT_TRANSLATE_NOOP("Quillspan", "low alarm")};
inline constexpr UserText kQsfLowAlarmEnable{QT_TRANSLATE_NOOP("Quillspan", "low alarm enable")};

// A device server's address refused.
inline constexpr UserText kAddrNotNetwork{QT_TRANSLATE_NOOP("Quillspan", "not a network address")};
// The known schemes are listed in the text itself, so a scheme added to the program has to be
// added here and in each translation.
inline constexpr UserText kAddrUnknownScheme{
    QT_TRANSLATE_NOOP("Quillspan", "unknown scheme %1: the known ones are rfc2217:// and socket://")};
inline constexpr UserText kAddrSocketNoOptions{QT_TRANSLATE_NOOP("Quillspan", "socket:// takes no options")};
inline constexpr UserText kAddrUnknownOption{QT_TRANSLATE_NOOP("Quillspan", "unknown option '%1'")};
inline constexpr UserText kAddrNeedsHostPort{QT_TRANSLATE_NOOP("Quillspan", "needs HOST:PORT")};
inline constexpr UserText kAddrNoIpv6{QT_TRANSLATE_NOOP("Quillspan", "the host is no IPv6 address")};
inline constexpr UserText kAddrHostLetters{
    QT_TRANSLATE_NOOP("Quillspan", "the host may hold letters, digits, '.', '-' and '_' only")};
// TCP port numbers have 16 bits, so 65535 is the highest; 0 names no port that can be connected
// to.
inline constexpr UserText kAddrNeedsTcpPort{QT_TRANSLATE_NOOP("Quillspan", "needs a TCP port from 1 to 65535")};

// The calibration password file.
inline constexpr UserText kPwEmpty{QT_TRANSLATE_NOOP("Quillspan", "is empty")};
// Like the other reasons that start with a verb, this one has no subject and no full stop, because
// kPwLocked and kPwNothingChanged put the file's name before it and go on after it with a
// semicolon.
inline constexpr UserText kPwMoreThanOne{QT_TRANSLATE_NOOP("Quillspan", "holds more than one calibration password")};
inline constexpr UserText kPwNone{QT_TRANSLATE_NOOP("Quillspan", "holds no calibration password")};
inline constexpr UserText kPwDamaged{QT_TRANSLATE_NOOP("Quillspan", "holds a damaged calibration password")};
inline constexpr UserText kPwCannotExamine{QT_TRANSLATE_NOOP("Quillspan", "cannot be examined: %1")};
inline constexpr UserText kPwNotRegular{QT_TRANSLATE_NOOP("Quillspan", "is not a regular file")};
// The owner is given as a number, which exists even when the system has no name for that user.
inline constexpr UserText kPwOtherOwner{QT_TRANSLATE_NOOP("Quillspan", "belongs to another user (uid %1)")};
inline constexpr UserText kPwWritableByOthers{
    QT_TRANSLATE_NOOP("Quillspan", "may be written by others than its owner")};
inline constexpr UserText kPwTooLarge{QT_TRANSLATE_NOOP("Quillspan", "is too large to be a password file")};
// %1 is the file and %2 one of the reasons above, already filled in: "the calibration password
// file F is empty; no password is accepted". The ending is a promise to the user, so it fits only
// where the program then refuses each password.
inline constexpr UserText kPwLocked{
    QT_TRANSLATE_NOOP("Quillspan", "quillspan: the calibration password file %1 %2; no password is accepted")};
inline constexpr UserText kPwNoFolder{QT_TRANSLATE_NOOP("Quillspan", "cannot be written: its folder cannot be made")};
inline constexpr UserText kPwCannotWrite{QT_TRANSLATE_NOOP("Quillspan", "cannot be written: %1")};
// Joined with kPwNoFolder it reads "F cannot be written: its folder cannot be made; nothing was
// changed". It may be used only when the old state still stands.
inline constexpr UserText kPwNothingChanged{QT_TRANSLATE_NOOP("Quillspan", "%1 %2; nothing was changed")};

// A history whose chain is broken.
inline constexpr UserText kChainCutShort{
    QT_TRANSLATE_NOOP("Quillspan", "line %1 is cut short: the history ends in the middle of a record")};
// Unlike kChainCutShort, this does not say that the history ends here, so it also fits a damaged
// line with records after it.
inline constexpr UserText kChainNotWhole{
    QT_TRANSLATE_NOOP("Quillspan", "line %1 is not a whole record: it was cut short or altered")};
inline constexpr UserText kChainNoHash{
    QT_TRANSLATE_NOOP("Quillspan", "line %1 carries no hash of the line before it: it was inserted or altered")};
inline constexpr UserText kChainNotFirst{
    QT_TRANSLATE_NOOP("Quillspan", "line 1 does not begin the history: records before it were removed")};
inline constexpr UserText kChainLineOneInserted{
    QT_TRANSLATE_NOOP("Quillspan", "line 1 was inserted before the history's first record")};
inline constexpr UserText kChainLinesInsertedBefore{
    QT_TRANSLATE_NOOP("Quillspan", "lines 1 to %1 were inserted before the history's first record")};
inline constexpr UserText kChainLineInserted{QT_TRANSLATE_NOOP("Quillspan", "line %1 was inserted")};
inline constexpr UserText kChainLinesInserted{QT_TRANSLATE_NOOP("Quillspan", "lines %1 to %2 were inserted")};
inline constexpr UserText kChainAltered{
    QT_TRANSLATE_NOOP("Quillspan", "line %1 was altered, or records were removed after it")};

// A history whose signatures or head do not hold.
inline constexpr UserText kSignatureBad{QT_TRANSLATE_NOOP(
    "Quillspan", "line %1's signature does not match it: the record was altered after it was signed")};
// The missing signature alone does not tell removal from a record made without the key, so both
// causes are given. The adjacent literals are joined by the compiler into one text, hence the
// blank at the end of each piece.
inline constexpr UserText kSignatureMissing{
    QT_TRANSLATE_NOOP("Quillspan", "line %1 is not signed, though the records before it are signed by %2: its "
                                   "signature was taken off, or it was made without the key")};
inline constexpr UserText kSignatureOtherKey{
    QT_TRANSLATE_NOOP("Quillspan", "line %1 is signed by %2, not by the key given")};
inline constexpr UserText kSignatureNoneByKey{
    QT_TRANSLATE_NOOP("Quillspan", "no record is signed by the key given (%1)")};
// Cutting records off the end leaves the remaining links matching one another, so the chain alone
// cannot show it. Only a head hash kept elsewhere and found on no line reveals the loss.
inline constexpr UserText kHeadMissing{
    QT_TRANSLATE_NOOP("Quillspan", "no line has the SHA-256 %1 given as the head: records were cut off the "
                                   "history's end, or the history was replaced")};

// The key that signs the history.
inline constexpr UserText kKeyNone{QT_TRANSLATE_NOOP("Quillspan", "made without a signing key")};
// %2 takes a clause that can stand after a colon, such as kKeyDamaged: "the signing key K cannot
// be used: it is not a whole signing key".
inline constexpr UserText kKeyNotUsable{QT_TRANSLATE_NOOP("Quillspan", "the signing key %1 cannot be used: %2")};
inline constexpr UserText kKeyDamaged{QT_TRANSLATE_NOOP("Quillspan", "it is not a whole signing key")};
inline constexpr UserText kKeyNoCrypto{QT_TRANSLATE_NOOP("Quillspan", "the signing library cannot start")};
inline constexpr UserText kKeyNotMade{QT_TRANSLATE_NOOP("Quillspan", "%1: the signing key could not be made: %2")};
inline constexpr UserText kKeyNoFolder{QT_TRANSLATE_NOOP("Quillspan", "the folder %1 cannot be made")};
// Fits as %2 of kKeyNotMade. Overwriting a key would lose the means to sign further records with
// it, so an existing file stops the making of a new one.
inline constexpr UserText kKeyExists{
    QT_TRANSLATE_NOOP("Quillspan", "a file is there already, and a key is never written over")};

// The history and the traffic log on disk.
inline constexpr UserText kDataNotPlainFile{QT_TRANSLATE_NOOP("Quillspan", "%1 is not a plain file")};
inline constexpr UserText kRecordNotWritten{QT_TRANSLATE_NOOP("Quillspan", "%1: the record could not be written")};

// The port list: what is known of each port.
inline constexpr UserText kPortDescRfc2217{QT_TRANSLATE_NOOP("Quillspan", "device server, RFC 2217")};
inline constexpr UserText kPortDescRawTcp{QT_TRANSLATE_NOOP("Quillspan", "device server, raw TCP")};
// The two blanks before the bracket are part of the text that translations are looked up by, here
// and in the next two labels.
inline constexpr UserText kPortLabelNoDevice{QT_TRANSLATE_NOOP("Quillspan", "%1  (no device)")};
inline constexpr UserText kPortLabelAbsent{QT_TRANSLATE_NOOP("Quillspan", "%1  (absent)")};
inline constexpr UserText kPortLabelNoPermission{
    QT_TRANSLATE_NOOP("Quillspan", "%1  (no permission: join the dialout group)")};
inline constexpr UserText kPortLabelSerialNumber{QT_TRANSLATE_NOOP("Quillspan", "no. %1")};

// The program's settings store.
inline constexpr UserText kStoreMissing{QT_TRANSLATE_NOOP("Quillspan", "The settings %1 do not exist")};
inline constexpr UserText kStoreUnreadable{QT_TRANSLATE_NOOP("Quillspan", "The settings %1 cannot be read")};
inline constexpr UserText kStoreDamaged{QT_TRANSLATE_NOOP("Quillspan", "The settings %1 are damaged")};
inline constexpr UserText kStoreNotWritable{QT_TRANSLATE_NOOP("Quillspan", "The settings %1 cannot be written")};
// This text and the next have no placeholder, unlike their neighbours that name the store; giving
// them an argument through QString::arg would only bring a warning from Qt.
inline constexpr UserText kStoreValueMissing{QT_TRANSLATE_NOOP("Quillspan", "A setting is missing")};
inline constexpr UserText kStoreWrongKind{QT_TRANSLATE_NOOP("Quillspan", "A setting is not a 32-bit number")};
inline constexpr UserText kStoreTooLarge{QT_TRANSLATE_NOOP("Quillspan", "The settings %1 are too large")};

} // namespace texts
